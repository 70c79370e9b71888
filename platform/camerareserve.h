#ifndef CAMERARESERVE_H
#define CAMERARESERVE_H

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>

// The frames of a camera and the still taken from them, shared between the
// thread that delivers frames and the GUI thread. Every still that becomes
// held is announced (annoncerCliche).
class ReserveCliches
{
public:
    // A new frame. When a trigger is armed, it becomes the held still.
    void deposerImage(const QImage &image);
    // Holds the latest frame as the still when it is recent; otherwise (no
    // frame yet, or the stream stalled) arms the trigger so that the next
    // frame is held.
    void declencher();
    // Holds the given image as the still (the camera's own button).
    void retenirCliche(const QImage &image);
    // Moves the held still out; false when none is held.
    bool prendreCliche(QImage *image);
    QImage derniereImage() const;
    bool estArmee() const;
    // Forgets the frames, the still and an armed trigger.
    void vider();

private:
    static constexpr qint64 FraicheurMs = 500;

    mutable QMutex m_mutex;
    QImage m_derniere;
    QElapsedTimer m_ageDerniere;
    QImage m_cliche;
    bool m_armee = false;
};

#endif // CAMERARESERVE_H
