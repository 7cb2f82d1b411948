#include "GUI/Administrations.h"

#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"

vorlance::IAdministration* AdministrationDuChoix(int nIndex)
{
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

void DetruireAdministrations()
{
    vorlance::AdministrationDemon::DetruireInstance();
    vorlance::AdministrationAnge::DetruireInstance();
    vorlance::AdministrationViking::DetruireInstance();
    vorlance::AdministrationGrec::DetruireInstance();
    vorlance::AdministrationPsi::DetruireInstance();
    vorlance::AdministrationMonstre::DetruireInstance();
}
