#ifndef TALMOR_ADMINISTRATIONS_H
#define TALMOR_ADMINISTRATIONS_H

#include <vector>

namespace vorlance
{
class IAdministration;
}

// The administration a chooser entry opens, through the kind's single-instance
// accessor (created, with its loading, on first use): 0 Demon, 1 Ange, 2 Psi,
// 3 Viking, 4 Grec, 5 Monstre. Null for any other index.
vorlance::IAdministration* AdministrationDuChoix(int nIndex);

// The administrations that exist now (none is created), in the chooser's
// order: those whose dossiers may hold unsaved changes or need a reload.
std::vector<vorlance::IAdministration*> AdministrationsExistantes();

// Destroys every administration instance that exists, in the order Demon,
// Ange, Viking, Grec, Psi, Monstre, and clears their pointers. Called once the
// event loop has ended; calling it again does nothing.
void DetruireAdministrations();

#endif
