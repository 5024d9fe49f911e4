// The window's place and the planning year are kept under their named groups; what an earlier
// version kept under TMF/ is taken over once: read where the new key is absent, written under it,
// and gone from the file.
#include "gui_test_support.h"

#include "records/program_settings.h"

#include <QSettings>

namespace {

QSettings store()
{
    return QSettings(QStringLiteral("otpusk"), QStringLiteral("otpusk"));
}

TEST(ProgramSettings, TheWindowsPlaceAndThePlanningYearOfAnEarlierVersionAreTakenOverOnce)
{
    QByteArray geometry;
    {
        gui::Window earlier(false);
        earlier->show();
        earlier->move(301, 123);
        QTest::qWait(20);
        geometry = earlier->saveGeometry();
    }
    gui::clearSettings();
    {
        QSettings old = store();
        old.setValue(QStringLiteral("TMF/Geometry"), geometry);
        old.setValue(QStringLiteral("TMF/PlanningYear"), 2014);
    }
    {
        gui::Window win(false, true);
        EXPECT_EQ(win->pos(), QPoint(301, 123));
        EXPECT_EQ(win->session().planningYear(), 2014);
        QSettings now = store();
        EXPECT_FALSE(now.contains(QStringLiteral("TMF/Geometry")));
        EXPECT_FALSE(now.contains(QStringLiteral("TMF/PlanningYear")));
        EXPECT_EQ(now.value(QStringLiteral("window/geometry")).toByteArray(), geometry);
        EXPECT_EQ(now.value(QStringLiteral("schedule/planningYear")).toInt(), 2014);
    }
    // Once: an old key that turns up again (a copied file, an older program run since) does not
    // override what is kept under the new one, and goes.
    store().setValue(QStringLiteral("TMF/PlanningYear"), 2013);
    gui::Window again(false, true);
    EXPECT_EQ(again->session().planningYear(), 2014);
    EXPECT_FALSE(store().contains(QStringLiteral("TMF/PlanningYear")));
}

} // namespace
