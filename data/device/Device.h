#pragma once

#include <QObject>
#include <QString>

namespace data {

// One of the user's telephony devices on the PBX.
// Stand-in until the telephony settings land: only the phone type, which tells whether the
// device is the softphone inside this client.
class Device : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* IntegratedSoftphoneType = "Integrated Softphone";

    explicit Device(const QString& phoneType = QString(), QObject* parent = nullptr);

    QString phoneType() const { return m_phoneType; }
    bool isIntegratedSoftphone() const;

private:
    QString m_phoneType;
};

} // namespace data
