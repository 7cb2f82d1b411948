#ifndef TALMOR_CURSEUROCCUPE_H
#define TALMOR_CURSEUROCCUPE_H

// The busy cursor over the whole application while an object of this class
// lives: reading or writing a large database takes a moment.
class CurseurOccupe
{
public:
    CurseurOccupe();
    ~CurseurOccupe();

    CurseurOccupe(const CurseurOccupe&) = delete;
    CurseurOccupe& operator=(const CurseurOccupe&) = delete;
};

#endif
