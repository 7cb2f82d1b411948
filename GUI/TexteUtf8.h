#ifndef TALMOR_TEXTEUTF8_H
#define TALMOR_TEXTEUTF8_H

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

// The model's names and texts are UTF-8 byte strings; the windows show
// QStrings. These two conversions are the only ones: a name with any byte
// (a NUL included) comes back unchanged.
inline QString Texte(std::string_view sOctets)
{
    return QString::fromUtf8(sOctets.data(), static_cast<qsizetype>(sOctets.size()));
}

inline std::string Octets(const QString& sTexte)
{
    const QByteArray octets = sTexte.toUtf8();
    return std::string(octets.constData(), static_cast<std::size_t>(octets.size()));
}

#endif
