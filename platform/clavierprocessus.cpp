/*
 * Starts the keyboard program on demand and defers its closing to the next pass of the event loop,
 * so that an open in between cancels it.
 */
#include "platform/clavierprocessus.h"

#include <QDebug>

ClavierProcessus::ClavierProcessus(const QString &programme, QObject *parent)
    : QObject(parent)
    , m_programme(programme)
{
    m_fermeture.setSingleShot(true);
    m_fermeture.setInterval(0);
    connect(&m_fermeture, &QTimer::timeout, this, &ClavierProcessus::fermerMaintenant);
}

ClavierProcessus::~ClavierProcessus()
{
    fermerMaintenant();
}

void ClavierProcessus::ouvrir()
{
    m_fermeture.stop();
    // Without a program name, opening does nothing.
    if (m_programme.isEmpty() || m_processus.state() != QProcess::NotRunning)
        return;
    m_processus.start(m_programme, QStringList());
    if (!m_processus.waitForStarted(2000))
        qWarning() << "on-screen keyboard cannot be started:" << m_processus.errorString();
}

void ClavierProcessus::fermer()
{
    // The zero delay runs out only once control returns to the event loop.
    if (m_processus.state() != QProcess::NotRunning)
        m_fermeture.start();
}

bool ClavierProcessus::estOuvert() const
{
    return m_processus.state() != QProcess::NotRunning;
}

void ClavierProcessus::fermerMaintenant()
{
    m_fermeture.stop();
    if (m_processus.state() == QProcess::NotRunning)
        return;
    m_processus.terminate();
    // Blocks for up to two seconds: one for a polite end, one after the kill.
    if (!m_processus.waitForFinished(1000)) {
        m_processus.kill();
        m_processus.waitForFinished(1000);
    }
}
