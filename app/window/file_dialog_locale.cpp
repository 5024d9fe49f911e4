#include "app/window/file_dialog_locale.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <iterator>

namespace {

// The columns of QFileSystemModel.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

// The file system model under the dialog's views, its size and date in the window's locale.
class WindowLocaleColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && files && (index.column() == SizeColumn || index.column() == DateColumn)) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == SizeColumn)
                return files->isDir(source) ? QVariant(QString()) : QVariant(fileSizeText(files->size(source)));
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void FileDialogLocale::install(QApplication &application)
{
    application.installEventFilter(new FileDialogLocale(&application));
}

bool FileDialogLocale::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // A dialog of the desktop's own, which speaks the desktop's language, has no model of
        // Qt's to give columns to.
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (dialog && !dialog->proxyModel() && dialog->findChild<QFileSystemModel *>())
            dialog->setProxyModel(new WindowLocaleColumns(dialog));
    }
    return QObject::eventFilter(watched, event);
}

QString fileSizeText(qint64 bytes, const QLocale &locale)
{
    static const char *const units[] = {
        QT_TRANSLATE_NOOP("FileDialogLocale", "B"),   QT_TRANSLATE_NOOP("FileDialogLocale", "KiB"),
        QT_TRANSLATE_NOOP("FileDialogLocale", "MiB"), QT_TRANSLATE_NOOP("FileDialogLocale", "GiB"),
        QT_TRANSLATE_NOOP("FileDialogLocale", "TiB"), QT_TRANSLATE_NOOP("FileDialogLocale", "PiB"),
        QT_TRANSLATE_NOOP("FileDialogLocale", "EiB"),
    };
    int power = 0;
    double value = double(bytes);
    while (value >= 1024 && power + 1 < int(std::size(units))) {
        value /= 1024;
        ++power;
    }
    // Two decimals, as Qt's own dialog writes them; whole bytes need none.
    const QString number = power == 0 ? locale.toString(bytes) : locale.toString(value, 'f', 2);
    return number + QChar(u' ') + QCoreApplication::translate("FileDialogLocale", units[power]);
}
