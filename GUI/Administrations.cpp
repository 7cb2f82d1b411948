/*
 * Maps the chooser's entries to the six faction administrations and walks over those that exist.
 * AdministrationDuChoix goes through each kind's GetInstance, which may create the instance.
 * AdministrationsExistantes asks only InstanceExistante and skips the kinds that give null, so it
 * creates nothing. DetruireAdministrations ends the instances, and all three functions share the
 * same per-kind single instances.
 */
#include "GUI/Administrations.h"

#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"

vorlance::IAdministration* AdministrationDuChoix(int nIndex)
{
    // Index 0 to 5 follows the chooser's entries. Any other index gives null, which Open treats as
    // no choice; an example is -1, which a QComboBox reports when it has no current entry.
    switch (nIndex)
    {
    case 0:
        return vorlance::AdministrationDemon::GetInstance();
    case 1:
        return vorlance::AdministrationAnge::GetInstance();
    case 2:
        return vorlance::AdministrationPsi::GetInstance();
    case 3:
        return vorlance::AdministrationViking::GetInstance();
    case 4:
        return vorlance::AdministrationGrec::GetInstance();
    case 5:
        return vorlance::AdministrationMonstre::GetInstance();
    default:
        return nullptr;
    }
}

std::vector<vorlance::IAdministration*> AdministrationsExistantes()
{
    std::vector<vorlance::IAdministration*> vAdministrations;
    // The casts give the braced list one element type, IAdministration*. Without them, six
    // distinct pointer types could not form a single initializer list for the loop.
    for (vorlance::IAdministration* pAdministration :
         {static_cast<vorlance::IAdministration*>(vorlance::AdministrationDemon::InstanceExistante()),
          static_cast<vorlance::IAdministration*>(vorlance::AdministrationAnge::InstanceExistante()),
          static_cast<vorlance::IAdministration*>(vorlance::AdministrationPsi::InstanceExistante()),
          static_cast<vorlance::IAdministration*>(vorlance::AdministrationViking::InstanceExistante()),
          static_cast<vorlance::IAdministration*>(vorlance::AdministrationGrec::InstanceExistante()),
          static_cast<vorlance::IAdministration*>(vorlance::AdministrationMonstre::InstanceExistante())})
        if (pAdministration)
            vAdministrations.push_back(pAdministration);
    return vAdministrations;
}

void DetruireAdministrations()
{
    vorlance::AdministrationDemon::DetruireInstance();
    vorlance::AdministrationAnge::DetruireInstance();
    vorlance::AdministrationViking::DetruireInstance();
    vorlance::AdministrationGrec::DetruireInstance();
    vorlance::AdministrationPsi::DetruireInstance();
    vorlance::AdministrationMonstre::DetruireInstance();
}
