/*
 * Configures a QCompleter to filter on ModeleCleRecherche's key role. splitPath turns the typed
 * text into a key, Qt looks for it inside each entry's ROLE_CLE, and pathFromIndex writes back the
 * display name.
 */
#include "GUI/CompleteurSansAccents.h"

#include "GUI/CleRecherche.h"
#include "GUI/ModeleCleRecherche.h"

CompleteurSansAccents::CompleteurSansAccents(ModeleCleRecherche* pModele, QObject* pParent) : QCompleter(pParent)
{
    setModel(pModele);
    setCompletionRole(ModeleCleRecherche::ROLE_CLE);
    // Contains, not prefix: "rel" finds "Aurélien".
    setFilterMode(Qt::MatchContains);
    // Both sides are already folded.
    setCaseSensitivity(Qt::CaseSensitive);
    setCompletionMode(QCompleter::PopupCompletion);
    setModelSorting(QCompleter::UnsortedModel);
}

QStringList CompleteurSansAccents::splitPath(const QString& sChemin) const
{
    return {CleRecherche(sChemin)};
}

QString CompleteurSansAccents::pathFromIndex(const QModelIndex& index) const
{
    return index.data(Qt::DisplayRole).toString();
}
