// The progress of a long load or save in the window, with «Отмена»: nothing for the first half
// second (most loads and saves are over by then), then a dialog with what is being done, its bar
// and the button, modal to the whole program so that nothing touches the schedule meanwhile.
#pragma once

#include "import/operation_progress.h"

#include <QElapsedTimer>
#include <QString>

class QProgressDialog;
class QWidget;

class CancellableProgress {
public:
    // `caption` says what is being done («Чтение график.xls»); the dialog shows `delayMs` after
    // the work began.
    CancellableProgress(QWidget *window, const QString &caption, int delayMs);
    ~CancellableProgress();
    CancellableProgress(const CancellableProgress &) = delete;
    CancellableProgress &operator=(const CancellableProgress &) = delete;

    // The bar moved to `permille`; false once the user has pressed «Отмена» (or Esc).
    bool step(int permille);
    // step() for the core's work.
    OperationProgress callback()
    {
        return [this](int permille) { return step(permille); };
    }

private:
    void show();

    QWidget *m_window;
    QString m_caption;
    int m_delay;
    QElapsedTimer m_started;
    QProgressDialog *m_dialog = nullptr; // owned; made when the delay has passed
    qint64 m_handled = 0;                // when the dialog last handled its events
};
