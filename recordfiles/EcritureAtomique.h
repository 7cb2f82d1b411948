#ifndef VORLANCE_ECRITUREATOMIQUE_H
#define VORLANCE_ECRITUREATOMIQUE_H

#include <string>

namespace vorlance
{

// Replaces the file by the content so that an interrupted write leaves either
// the old file or the new one, whole: the content goes to "<fichier>.tmp"
// beside the file, is synced, then renamed over it, and the folder is synced.
//
// A symbolic link is followed to its target (a link to a link as well): the
// target is replaced and the link stays. The new version keeps the target's
// permission bits (and owner, when allowed); a new file gets the usual rights.
//
// With bCopieDeSecours, the version about to be replaced is first kept as
// "<fichier>.bak" beside the target (one generation: a hard link, or a copy
// where links are refused); when that copy cannot be made, nothing is replaced.
//
// Returns 0, or the system's error number; on error no temporary is left.
int RemplacerFichier(const std::string& sFichier, const std::string& sContenu, bool bCopieDeSecours);

} // namespace vorlance

#endif
