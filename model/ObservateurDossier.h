#ifndef VORLANCE_OBSERVATEURDOSSIER_H
#define VORLANCE_OBSERVATEURDOSSIER_H

namespace vorlance
{

class IDossier;

// Told once, just before a dossier marked as saved changes for the first
// time since (Dossier::MarquerEnregistre): the one who keeps the saved state
// takes that dossier's state then, instead of keeping every dossier's.
class IObservateurDossier
{
public:
    virtual ~IObservateurDossier() {}
    virtual void AvantPremiereModification(IDossier& dossier) = 0;
};

} // namespace vorlance

#endif
