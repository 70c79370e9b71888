/*
 * Builds and lists folder trees, and blocks changes to a file or folder for the life of an object.
 * The two blocking classes try the immutable flag first, then permissions, and remember which one
 * worked so that the destructor undoes just that. Neither may work, so a test must ask actif()
 * before relying on the block. The object must be destroyed before its folder is cleaned up.
 */
#include "tests/common/fichierstest.h"

#include "tests/common/environnementtest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

QStringList inventaire(const QString &dossier)
{
    QStringList entrees;
    const QDir racine(QDir(dossier).absolutePath());
    QDirIterator it(racine.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entrees << racine.relativeFilePath(it.next());
    // The iterator promises no order. Folders are listed without a trailing "/": a tree made from
    // "a/b.txt" gives "a" and "a/b.txt".
    entrees.sort();
    return entrees;
}

void creerArborescence(const QString &racine, const QStringList &entrees)
{
    for (const QString &entree : entrees) {
        const QString chemin = QDir(racine).filePath(entree);
        if (entree.endsWith('/')) {
            QDir().mkpath(chemin);
        } else {
            QDir().mkpath(QFileInfo(chemin).absolutePath());
            ecrireFichier(chemin, entree.toUtf8());
        }
    }
}

EntreeBloquee::EntreeBloquee(const QString &chemin)
    : m_chemin(chemin)
    , m_parent(QFileInfo(chemin).absolutePath())
{
    if (marquerImmuable(true))
        m_mode = Immuable;
    else if (geteuid() != 0 && QFile::setPermissions(m_parent, QFile::ReadOwner | QFile::ExeOwner))
        m_mode = ParentEnLecture;
}

EntreeBloquee::~EntreeBloquee()
{
    if (m_mode == Immuable)
        marquerImmuable(false);
    else if (m_mode == ParentEnLecture)
        QFile::setPermissions(m_parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

namespace {

bool marquerImmuable(const QString &chemin, bool immuable)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO; read-only access also suits folders.
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int drapeaux = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
    if (ok) {
        // The current flags are read first so that only the immutable bit changes.
        drapeaux = immuable ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

bool EntreeBloquee::marquerImmuable(bool immuable)
{
    // The :: is needed: inside the class, the member hides the free function of the same name.
    return ::marquerImmuable(m_chemin, immuable);
}

DossierEnLecture::DossierEnLecture(const QString &chemin)
    : m_chemin(chemin)
{
    if (::marquerImmuable(m_chemin, true))
        m_mode = Immuable;
    else if (geteuid() != 0 && QFile::setPermissions(m_chemin, QFile::ReadOwner | QFile::ExeOwner))
        m_mode = Permissions;
}

DossierEnLecture::~DossierEnLecture()
{
    if (m_mode == Immuable)
        ::marquerImmuable(m_chemin, false);
    else if (m_mode == Permissions)
        QFile::setPermissions(m_chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
