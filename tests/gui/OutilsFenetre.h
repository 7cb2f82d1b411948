#ifndef TALMOR_TESTS_OUTILSFENETRE_H
#define TALMOR_TESTS_OUTILSFENETRE_H

// Helpers of the window tests: the boxes and dialogs answered by the test
// instead of a person, and widgets found by object name.

#include "GUI/DialogueFichier.h"
#include "GUI/Notification.h"

#include <QComboBox>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

struct NotificationRecue
{
    QWidget* pParent;
    QString sTitre;
    QString sTexte;
};

struct QuestionRecue
{
    QWidget* pParent;
    QString sTitre;
    QString sTexte;
    QMessageBox::StandardButtons boutons;
    QMessageBox::StandardButton boutonParDefaut;
};

struct DialogueEnregistrement
{
    QWidget* pParent;
    QString sFiltre;
    QString sNomPropose;
};

// Every box shown since RemplacerBoites, in order.
inline std::vector<NotificationRecue>& Notifications()
{
    static std::vector<NotificationRecue> vNotifications;
    return vNotifications;
}

// How many of those boxes the test has taken. A box the test does not take
// was not expected: it fails the test when the boxes are given back.
inline std::size_t& NotificationsPrises()
{
    static std::size_t nPrises = 0;
    return nPrises;
}

inline std::vector<QuestionRecue>& Questions()
{
    static std::vector<QuestionRecue> vQuestions;
    return vQuestions;
}

// The answers the test gives, in order. A question with no answer waiting
// fails the test: nobody expected it.
inline std::deque<QMessageBox::StandardButton>& Reponses()
{
    static std::deque<QMessageBox::StandardButton> reponses;
    return reponses;
}

inline std::vector<DialogueEnregistrement>& DialoguesEnregistrement()
{
    static std::vector<DialogueEnregistrement> vDialogues;
    return vDialogues;
}

// What the save dialog answers (empty: cancelled).
inline QString& CheminChoisi()
{
    static QString sChemin;
    return sChemin;
}

inline void NoterNotification(QWidget* pParent, const QString& sTitre, const QString& sTexte)
{
    Notifications().push_back({pParent, sTitre, sTexte});
}

inline QMessageBox::StandardButton RepondreQuestion(QWidget* pParent, const QString& sTitre, const QString& sTexte,
                                                    QMessageBox::StandardButtons boutons,
                                                    QMessageBox::StandardButton boutonParDefaut)
{
    Questions().push_back({pParent, sTitre, sTexte, boutons, boutonParDefaut});
    if (Reponses().empty())
    {
        QTest::qFail(qPrintable(QStringLiteral("question inattendue : ") + sTexte), __FILE__, __LINE__);
        return QMessageBox::Cancel;
    }
    const QMessageBox::StandardButton reponse = Reponses().front();
    Reponses().pop_front();
    return reponse;
}

inline QString RepondreEnregistrement(QWidget* pParent, const QString& sFiltre, const QString& sNomPropose)
{
    DialoguesEnregistrement().push_back({pParent, sFiltre, sNomPropose});
    return CheminChoisi();
}

// Puts the test's answers in place of the boxes and dialogs.
inline void RemplacerBoites()
{
    Notifications().clear();
    NotificationsPrises() = 0;
    Questions().clear();
    Reponses().clear();
    DialoguesEnregistrement().clear();
    CheminChoisi().clear();
    Notifier = &NoterNotification;
    Demander = &RepondreQuestion;
    ChoisirFichierAEnregistrer = &RepondreEnregistrement;
}

// Gives the real boxes back. Returns what went otherwise than the test
// expected (a box it did not take, an answer it prepared for a question never
// asked); empty when all went as expected.
inline QString RetablirBoites()
{
    Notifier = &NotifierParBoite;
    Demander = &DemanderParBoite;
    ChoisirFichierAEnregistrer = &ChoisirFichierAEnregistrerParFenetre;
    QStringList ecarts;
    for (std::size_t i = NotificationsPrises(); i < Notifications().size(); ++i)
        ecarts << QStringLiteral("boîte inattendue : ") + Notifications()[i].sTexte;
    if (!Reponses().empty())
        ecarts << QStringLiteral("%1 réponse(s) préparée(s) pour une question jamais posée").arg(Reponses().size());
    return ecarts.join(QLatin1Char('\n'));
}

// The texts of every box shown since RemplacerBoites, taken or not.
inline QStringList TextesNotifies()
{
    QStringList textes;
    for (const NotificationRecue& notification : Notifications())
        textes << notification.sTexte;
    return textes;
}

// The boxes shown since the last take: the test that expects them takes
// them, and checks them.
inline std::vector<NotificationRecue> PrendreNotifications()
{
    const std::vector<NotificationRecue> vPrises(Notifications().begin() + NotificationsPrises(),
                                                 Notifications().end());
    NotificationsPrises() = Notifications().size();
    return vPrises;
}

inline QStringList PrendreTextesNotifies()
{
    QStringList textes;
    for (const NotificationRecue& notification : PrendreNotifications())
        textes << notification.sTexte;
    return textes;
}

// A widget of the window; a missing one fails the test at once.
template <typename Widget>
Widget* Element(QWidget& fenetre, const char* sNom)
{
    Widget* pWidget = fenetre.findChild<Widget*>(QString::fromLatin1(sNom));
    if (!pWidget)
        throw std::runtime_error(std::string("widget introuvable : ") + sNom);
    return pWidget;
}

inline QStringList EntreesListe(const QComboBox& liste)
{
    QStringList entrees;
    for (int i = 0; i < liste.count(); ++i)
        entrees << liste.itemText(i);
    return entrees;
}

#endif
