#ifndef TALMOR_CURSEURATTENTE_H
#define TALMOR_CURSEURATTENTE_H

// The busy cursor over every window of the program for the life of the
// object: for an action that can pass a tenth of a second on a large campaign
// (opening a faction, saving or deleting, the editor showing or saving a
// database), so that the game master sees the click was heard.
//
// Put it inside the body that ExecuterAvecNotification runs, not around the
// call: an error then gives the cursor back before its box appears. Nested
// ones are fine; the cursor before the first comes back after the last.
class CurseurAttente
{
public:
    CurseurAttente();
    ~CurseurAttente();
    CurseurAttente(const CurseurAttente&) = delete;
    CurseurAttente& operator=(const CurseurAttente&) = delete;
};

#endif
