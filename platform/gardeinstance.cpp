#include "platform/gardeinstance.h"

GardeInstance::GardeInstance(const QString &cle)
    : m_segment(cle)
{
}

GardeInstance::Resultat GardeInstance::prendre()
{
    const int taille = 512;
    if (m_segment.create(taille, QSharedMemory::ReadWrite))
        return Pris;
    if (m_segment.error() == QSharedMemory::AlreadyExists) {
        // The last detach of an orphaned segment destroys it; a live owner
        // keeps it attached, and the second create fails again.
        if (m_segment.attach())
            m_segment.detach();
        if (m_segment.create(taille, QSharedMemory::ReadWrite))
            return Pris;
        if (m_segment.error() == QSharedMemory::AlreadyExists)
            return DejaLance;
    }
    return Erreur;
}

QString GardeInstance::erreur() const
{
    return m_segment.errorString();
}

QString cleInstanceVelmora()
{
    return QStringLiteral("5f3c9a1e-7b2d-4e86-a0c4-9d1e2f6b8a37");
}
