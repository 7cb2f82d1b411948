#ifndef TALMOR_COMPLETEURSANSACCENTS_H
#define TALMOR_COMPLETEURSANSACCENTS_H

#include <QCompleter>

class ModeleCleRecherche;

// Completes a name typed in part, anywhere in the name, accents and case
// ignored: the typed text and the entries are compared by their search keys
// (see CleRecherche), while the list shows, and the field receives, the
// entries' real names. The model is a ModeleCleRecherche over the list's own
// model, given by the caller and not owned.
class CompleteurSansAccents : public QCompleter
{
public:
    CompleteurSansAccents(ModeleCleRecherche* pModele, QObject* pParent);

    // The typed text as the keys are written.
    QStringList splitPath(const QString& sChemin) const override;
    // The entry's real name, never its key.
    QString pathFromIndex(const QModelIndex& index) const override;
};

#endif
