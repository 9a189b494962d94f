#pragma once

#include <QObject>
#include <QString>

namespace data {

// One programmable key of a desk phone's key set: its name within the set, type, label, value
// and permission, and whether it is filled in well enough to be saved.
class KeyDefinition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString keyName READ keyName NOTIFY keyNameChanged FINAL)
    Q_PROPERTY(KeyPermission keyPermission READ keyPermission CONSTANT FINAL)
    Q_PROPERTY(KeyType keyType READ keyType WRITE setKeyType NOTIFY keyTypeChanged FINAL)
    Q_PROPERTY(QString keyLabel READ keyLabel WRITE setKeyLabel NOTIFY keyLabelChanged FINAL)
    Q_PROPERTY(QString keyValue READ keyValue WRITE setKeyValue NOTIFY keyValueChanged FINAL)
    Q_PROPERTY(QString valueText READ valueText NOTIFY keyTypeChanged FINAL)
    Q_PROPERTY(QString placeholderValue READ placeholderValue NOTIFY keyTypeChanged FINAL)
    Q_PROPERTY(int keyTypeIndex READ keyTypeIndex NOTIFY keyTypeChanged FINAL)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged FINAL)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY keyTypeChanged FINAL)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY keyTypeChanged FINAL)

public:
    // Each value but Unset is the field number of the key's kind in the server's key definition.
    enum KeyType : qint32 {
        Unset = 0,
        BlfKey = 4,
        QuveraMenuKey = 5,
        UrlKey = 6,
        ContactKey = 7,
        QueueToggleKey = 8
    };
    Q_ENUM(KeyType)
    enum KeyPermission : qint32 { Unknown = 0, ReadOnly = 1, ReadWrite = 2 };
    Q_ENUM(KeyPermission)

    explicit KeyDefinition(QObject* parent);
    ~KeyDefinition() override;

    QString keyName() const { return m_keyName; }
    KeyPermission keyPermission() const { return m_keyPermission; }
    KeyType keyType() const { return m_keyType; }
    QString keyLabel() const { return m_keyLabel; }
    QString keyValue() const { return m_keyValue; }

    void setKeyName(const QString& name);
    void setKeyPermisison(const KeyPermission& permission);
    void setKeyType(const KeyType& type);
    void setKeyLabel(const QString& label);
    void setKeyValue(const QString& value);

    QString valueText() const;
    QString placeholderValue() const;
    int keyTypeIndex() const;
    bool hasLabel() const { return m_keyType != Unset; }
    bool hasValue() const { return m_keyType != Unset && m_keyType != QuveraMenuKey; }
    bool isValid() const;

    // A URL key opens its address on the phone: only http and https, and no longer than this.
    static constexpr int maxUrlLength = 2048;
    static bool isAcceptedUrl(const QString& url);

signals:
    void keyTypeChanged();
    void keyNameChanged();
    void keyLabelChanged();
    void keyValueChanged();
    void keyDataChanged();
    void isValidChanged();

private:
    QString m_keyName;
    QString m_keyLabel;
    QString m_keyValue;
    KeyPermission m_keyPermission = ReadWrite;
    KeyType m_keyType = Unset;
};

} // namespace data
