/*
 * Guards the latest frame, the held still and the armed trigger with one mutex, so that two
 * threads can share them. A still waits for prendreCliche(), and a newer one replaces it.
 */
#include "platform/camerareserve.h"
#include "platform/camera.h"

#include <QMutexLocker>

void ReserveCliches::deposerImage(const QImage &image)
{
    bool annonce = false;
    {
        QMutexLocker verrou(&m_mutex);
        m_derniere = image;
        m_ageDerniere.start();
        if (m_armee) {
            m_cliche = image;
            m_armee = false;
            annonce = true;
        }
    }
    // Announced after the mutex is released, so posting never holds up the other thread.
    if (annonce)
        annoncerCliche();
}

void ReserveCliches::declencher()
{
    {
        QMutexLocker verrou(&m_mutex);
        // A frame aged 500 ms is still taken; at 501 ms the trigger waits for the next one.
        if (m_derniere.isNull() || m_ageDerniere.elapsed() > FraicheurMs) {
            m_armee = true;
            return;
        }
        m_cliche = m_derniere;
    }
    annoncerCliche();
}

void ReserveCliches::retenirCliche(const QImage &image)
{
    {
        QMutexLocker verrou(&m_mutex);
        m_cliche = image;
    }
    annoncerCliche();
}

bool ReserveCliches::prendreCliche(QImage *image)
{
    QMutexLocker verrou(&m_mutex);
    if (m_cliche.isNull())
        return false;
    *image = m_cliche;
    // Emptied so that a still is handed over once.
    m_cliche = QImage();
    return true;
}

QImage ReserveCliches::derniereImage() const
{
    QMutexLocker verrou(&m_mutex);
    return m_derniere;
}

bool ReserveCliches::estArmee() const
{
    QMutexLocker verrou(&m_mutex);
    return m_armee;
}

void ReserveCliches::vider()
{
    QMutexLocker verrou(&m_mutex);
    m_derniere = QImage();
    m_cliche = QImage();
    m_armee = false;
}
