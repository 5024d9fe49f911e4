// «Открыть общий график…»: where the shared schedule is (a store used before, an SQLite file
// chosen on this computer, or a PostgreSQL connection string or service) and which of its
// schedules to open. A password is never asked or kept here: libpq's own means give it, or the
// window asks for it when the server wants one.
#pragma once

#include "store/store_address.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class StoreOpenDialog : public QDialog {
    Q_OBJECT
public:
    // `recent`: the stores opened before, newest first, each with its schedule's name.
    StoreOpenDialog(const QStringList &recent, QWidget *parent = nullptr);

    // The schedules of a store (throws the store's error); set before the dialog shows.
    std::function<QStringList(const StoreAddress &store)> listSchedules;
    // The SQLite file dialog (empty: cancelled); unset, QFileDialog.
    std::function<QString()> chooseFile;

    // The store with the chosen schedule, once the dialog was accepted.
    const StoreAddress &chosen() const { return m_chosen; }
    void reportError(const QString &message);

private:
    void onRecentChosen();
    void onChooseFile();
    void onListSchedules();
    void onOpen();
    StoreAddress typedStore() const;

    QListWidget *m_recentList = nullptr;
    QLineEdit *m_addressField = nullptr;
    QComboBox *m_scheduleBox = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_openButton = nullptr;
    StoreAddress m_chosen;
};
