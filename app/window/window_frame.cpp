// The window's frame laid out: the caption band over the pages, the pages, the foot band with the
// about link and the size grip, the rounded shape following the window's size as the user drags
// its corner, and the growth of a load, which widens the window but not its visible part.
#include "app/window/main_window.h"

#include "app/widgets/background_picture.h"
#include "app/widgets/down_by.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// The window's size at the start, the least it may be dragged to. A load makes the window larger
// by LoadGrowth and leaves its shape as it was: the strip beyond the shape is not drawn, so what
// the user sees keeps the size it started at.
constexpr QSize StartSize(959, 572);
constexpr QSize LoadGrowth(11, 28);
constexpr int CornerEllipse = 20;

// The bands above and below the pages, and the room beside them; a load moves the pages down.
struct FrameBands {
    int caption;
    int foot;
    int captionRightMargin; // from the right edge of the shape to "Х"
    int closeGap;           // between "-" and "Х"
};
constexpr FrameBands StartBands{45, 25, 14, 4};
constexpr FrameBands LoadedBands{53, 17, 18, 0};
constexpr int PageSideMargin = 7;
// The grip stays clear of the rounded corner that cuts the shape, within the foot band.
constexpr int GripInset = 3;
constexpr QSize GripSize(14, 14);

} // namespace

void MainWindow::layOutFrame()
{
    auto *caption = new QHBoxLayout;
    m_captionRow = caption;
    caption->setSpacing(0);
    caption->addLayout(downBy(9, m_emblem));
    caption->addSpacing(12);
    // The version before a load, the planning year after one: one of them shows.
    caption->addLayout(downBy(20, m_titleLabel));
    caption->addLayout(downBy(22, m_yearTitleLabel));
    caption->addSpacing(13);
    caption->addLayout(downBy(23, m_unsavedMark));
    caption->addStretch(1);
    caption->addLayout(downBy(21, m_keysButton));
    caption->addSpacing(4);
    caption->addLayout(downBy(22, m_minimizeButton));
    m_closeGap = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    caption->addSpacerItem(m_closeGap);
    caption->addLayout(downBy(21, m_closeButton));

    auto *pages = new QHBoxLayout;
    pages->setContentsMargins(PageSideMargin, 0, PageSideMargin, 0);
    pages->addWidget(m_pages);

    // The help line's text starts 23 px in and the link's 64 px after it, whatever the help's
    // width; the link's label reaches 2 px and 1 px beyond its text for the focus frame.
    auto *foot = new QHBoxLayout;
    foot->setContentsMargins(23, 0, GripInset, GripInset);
    foot->setSpacing(0);
    m_helpLabel->setMinimumWidth(62);
    foot->addLayout(downBy(4, m_helpLabel));
    foot->addLayout(downBy(3, m_aboutLink));
    foot->addStretch(1);
    m_sizeGrip = new QSizeGrip(m_windowPicture);
    m_sizeGrip->setObjectName(QStringLiteral("sizeGrip"));
    m_sizeGrip->setFixedSize(GripSize);
    m_sizeGrip->setToolTip(tr("Drag to make the window larger or smaller"));
    foot->addWidget(m_sizeGrip, 0, Qt::AlignRight | Qt::AlignBottom);

    m_frameLayout = new QGridLayout(m_windowPicture);
    m_frameLayout->setSpacing(0);
    m_frameLayout->addLayout(caption, 0, 0);
    m_frameLayout->addLayout(pages, 1, 0);
    m_frameLayout->addLayout(foot, 2, 0);
    m_frameLayout->setRowStretch(1, 1);
    setFrameBands(false);
    setShapeMargin({0, 0});
    resize(StartSize);
}

void MainWindow::setFrameBands(bool loaded)
{
    const FrameBands &bands = loaded ? LoadedBands : StartBands;
    m_frameLayout->setRowMinimumHeight(0, bands.caption);
    m_frameLayout->setRowMinimumHeight(2, bands.foot);
    m_captionRow->setContentsMargins(25, 0, bands.captionRightMargin, 0);
    m_closeGap->changeSize(bands.closeGap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_frameLayout->invalidate();
}

void MainWindow::setShapeMargin(QSize margin)
{
    m_shapeMargin = margin;
    m_frameLayout->setContentsMargins(0, 0, margin.width(), margin.height());
    // The part of the window that shows is never smaller than at the start.
    setMinimumSize(StartSize + margin);
    cutShape();
}

void MainWindow::fitShapeToPlacement()
{
    // A placement stored after a load opens as the window looked then, its visible part the
    // load's growth smaller than the window, so that the next load does not shrink what shows.
    if (size().width() >= (StartSize + LoadGrowth).width() && size().height() >= (StartSize + LoadGrowth).height())
        setShapeMargin(LoadGrowth);
}

void MainWindow::resizeAfterLoad()
{
    setFrameBands(true);
    setShapeMargin(LoadGrowth);
    // A window the user made larger keeps its size.
    resize(size().expandedTo(StartSize + LoadGrowth));
    m_frameLayout->activate();
    m_yearTitleLabel->show();
}

void MainWindow::cutShape()
{
    // Rounded corners, as by 20 x 20 ellipses, on the part of the window the shape shows.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size() - m_shapeMargin)), CornerEllipse / 2.0,
                         CornerEllipse / 2.0);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    cutShape();
}
