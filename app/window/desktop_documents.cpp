// What the window hands to the desktop: the bundled about page (copied out first, since a browser
// cannot read the program's resources), the workbook as the user chose it, the folder a save wrote
// to. The desktop may have nothing to open a thing with; the user is then told so, instead of
// a click that does nothing.
#include "app/window/main_window.h"

#include "app/widgets/guards.h"
#include "import/file_errors.h"
#include "import/working_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

void MainWindow::onAboutLink()
{
    // The about page ships inside the program; it is copied out to a folder only this user can
    // read, kept until the program ends, so the desktop's browser can show it.
    if (!m_aboutDir) {
        // In the same temporary folder as the working copy: Qt's own would be the file system's
        // root when TMPDIR names a folder that is not there.
        m_aboutDir = std::make_unique<QTemporaryDir>(temporaryFolder() + QStringLiteral("/otpusk-about-XXXXXX"));
        if (!m_aboutDir->isValid())
            throwCannotCreate(m_aboutDir->path(), m_aboutDir->errorString());
        for (const QString &name : {QStringLiteral("about.html"), QStringLiteral("emblem.svg")}) {
            const QString source =
                name.endsWith(QLatin1String(".svg")) ? QStringLiteral(":/images/") + name : QStringLiteral(":/") + name;
            const QString target = m_aboutDir->filePath(name);
            if (!QFile::copy(source, target))
                throwCannotCreate(target, QStringLiteral("copy failed"));
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    openDocument(QUrl::fromLocalFile(m_aboutDir->filePath(QStringLiteral("about.html"))));
}

void MainWindow::onFileLink()
{
    WaitCursor wait;
    openDocument(QUrl::fromLocalFile(m_session.sourcePath()));
}

void MainWindow::openDocument(const QUrl &url)
{
    if (openUrl(url) || !showNotice)
        return;
    const QString what = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    showNotice(url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()
                   ? tr("Could not open the folder \"%1\": no program to show folders was found.").arg(what)
               : url.fileName().endsWith(QLatin1String(".html"))
                   ? tr("Could not open \"%1\": no web browser was found.").arg(what)
                   : tr("Could not open \"%1\": no program for such files was found.").arg(what));
}

void MainWindow::openSavedFolder(const QString &file)
{
    openDocument(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}
