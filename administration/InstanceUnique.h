#ifndef VORLANCE_INSTANCEUNIQUE_H
#define VORLANCE_INSTANCEUNIQUE_H

namespace vorlance
{

// The single instance of an administration kind, held for the whole process:
// created with its databases on the first GetInstance(), the same one after,
// until DetruireInstance() (or its destruction) lets a later call create a
// fresh one. The kind keeps its constructor private and befriends this class.
template <class Genre>
class InstanceUnique
{
public:
    static Genre* GetInstance()
    {
        if (!mpInstance)
            mpInstance = new Genre();
        return mpInstance;
    }

    // The instance when it exists, without creating it.
    static Genre* InstanceExistante() { return mpInstance; }

    // Destroys the instance when it exists.
    static void DetruireInstance()
    {
        Genre* pInstance = mpInstance;
        mpInstance = nullptr;
        delete pInstance;
    }

protected:
    InstanceUnique() = default;
    // Only GetInstance() makes an instance, so the one being destroyed is the
    // one held.
    ~InstanceUnique() { mpInstance = nullptr; }

private:
    InstanceUnique(const InstanceUnique&) = delete;
    InstanceUnique& operator=(const InstanceUnique&) = delete;

    static inline Genre* mpInstance = nullptr;
};

} // namespace vorlance

#endif
