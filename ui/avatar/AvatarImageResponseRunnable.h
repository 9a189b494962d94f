#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QString>

namespace ui::avatar {

// The work of one avatar request on a pool thread; the pool deletes it after its run.
class AvatarImageResponseRunnable : public QObject, public QRunnable
{
    Q_OBJECT

public:
    static constexpr qreal CornerRadius = 10;

    // A negative width or height means the view asked for no size.
    AvatarImageResponseRunnable(const QString& id, const QSize& requestedSize);
    ~AvatarImageResponseRunnable() override;

    void run() override;

    // The key of a scaled picture: the id in UTF-8 followed by the width and the height.
    static QByteArray scaledKey(const QString& id, const QSize& size);
    // The picture of the id at the requested size, as run() makes it (and stores it when scaled).
    static QImage render(const QString& id, const QSize& requestedSize);

Q_SIGNALS:
    void done(const QImage& image);

private:
    QString m_id;
    QSize m_requestedSize;
};

} // namespace ui::avatar
