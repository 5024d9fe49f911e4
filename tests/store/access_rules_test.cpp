// Who may change what on PostgreSQL, enforced by the database: a department head changes only the
// rows of the departments given to them, whatever the client sends; personnel officers change
// every row and approve; the history names the server's user, which a client cannot put otherwise.
#include "store_fixture.h"

#include "store/access_rules.h"
#include "store/store_error.h"

#include <QSqlQuery>

namespace {

// SetUp imports the sample under this name, and the tests open the schedule by it, while saves,
// moves, approval and history go by the id kept in m_id.
const QString Name = QStringLiteral("График 2027");

// Gives each test a new database with one imported schedule and two login roles: a head granted
// the first worksheet's department and an officer. SetUp does the import and the grants on the
// owner's connection; the tests then act through storeAs and check the outcome, where it matters,
// through a store opened as the owner.
class AccessRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip here leaves SetUp before any database is made, and GoogleTest then passes over
        // the test body but still runs TearDown, where resetting the empty pointer does nothing.
        if (!havePostgres())
            GTEST_SKIP() << "OTPUSK_TEST_POSTGRES is not set: run the tests through scripts/test-postgres.sh";
        m_database = std::make_unique<PostgresDatabase>();
        ScheduleStore owner(m_database->address());
        m_id = importSample(owner, Name);
        const StoredSchedule stored = owner.open(Name);
        // Departments are granted by worksheet name, so the names are taken from the schedule as
        // stored: the first becomes the head's own, the second the one they must not touch.
        m_own = stored.schedule.worksheets[0].name;
        m_other = stored.schedule.worksheets[1].name;
        m_head = m_database->makeLoginRole(QStringLiteral("head"));
        m_officer = m_database->makeLoginRole(QStringLiteral("officer"));
        AccessRules::grantDepartment(owner.connection(), m_own, m_head);
        AccessRules::addOfficer(owner.connection(), m_officer);
    }
    void TearDown() override { m_database.reset(); }

    std::unique_ptr<ScheduleStore> storeAs(const QString &role) const
    {
        // Only the user differs from the owner's address, so each role reaches the same database
        // and what it may do depends on the role alone.
        StoreAddress address = m_database->address();
        address.user = role;
        return std::make_unique<ScheduleStore>(address);
    }
    int countOf(ScheduleStore &store, const QString &sql)
    {
        QSqlQuery query(store.connection().database());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        // A query that fails or yields no row gives -1, which no count(*) can equal, so the
        // comparison in the caller fails too.
        return query.next() ? query.value(0).toInt() : -1;
    }

    std::unique_ptr<PostgresDatabase> m_database;
    qint64 m_id = 0;
    QString m_own, m_other, m_head, m_officer;
};

TEST_F(AccessRulesTest, ADepartmentHeadChangesOnlyTheirOwnDepartment)
{
    auto head = storeAs(m_head);
    const StoredSchedule stored = head->open(Name);
    EXPECT_EQ(AccessRules::departmentsOf(head->connection(), m_head), QStringList{m_own});

    ScheduleRow own = stored.schedule.row({0, 0});
    own.part(1).days = QStringLiteral("21");
    // An imported row stands at version 1, so the first save that goes through returns 2.
    EXPECT_EQ(head->saveRow(m_id, stored.stamp({0, 0}), own).version, 2);
    // Both rows lie in the head's worksheet, and the save above touched neither, so their stamps
    // from the first reading still hold.
    RowEdit upper{stored.stamp({0, 2}), stored.schedule.row({0, 2})};
    RowEdit lower{stored.stamp({0, 1}), stored.schedule.row({0, 1})};
    EXPECT_NO_THROW(head->moveRows(m_id, upper, lower));

    ScheduleRow other = stored.schedule.row({1, 0});
    other.part(1).days = QStringLiteral("21");
    try {
        head->saveRow(m_id, stored.stamp({1, 0}), other);
        FAIL() << "a head changed another department";
    } catch (const StoreAccessDenied &error) {
        EXPECT_TRUE(error.message().contains(m_other)) << error.message().toStdString();
    }
    // Not even with SQL of their own: the rows are not theirs to change or remove, the history
    // not theirs to write in another's name, the schedule not theirs to approve.
    QSqlQuery raw(head->connection().database());
    // This update has no WHERE and is expected to succeed; that it reached only the head's rows is
    // shown by the owner's count further down.
    EXPECT_TRUE(raw.exec(QStringLiteral("UPDATE employee_rows SET full_name = 'x'")));
    EXPECT_FALSE(raw.exec(QStringLiteral("DELETE FROM employee_rows")));
    EXPECT_FALSE(raw.exec(
        QStringLiteral("INSERT INTO history (schedule_id, field, changed_by) VALUES (%1, 'x', 'someone')").arg(m_id)));
    // Refused although it would change no value: a head may not assign the column that ties a row
    // to its department.
    EXPECT_FALSE(raw.exec(QStringLiteral("UPDATE employee_rows SET worksheet_id = worksheet_id")));
    EXPECT_THROW(head->approve(m_id), StoreAccessDenied);
    EXPECT_THROW(AccessRules::grantDepartment(head->connection(), m_other, m_head), StoreAccessDenied);

    auto owner = std::make_unique<ScheduleStore>(m_database->address());
    const StoredSchedule now = owner->open(Name);
    EXPECT_EQ(now.schedule.worksheets[1].rows, stored.schedule.worksheets[1].rows);
    // Counted on the owner's connection, so the result does not hang on what a head can see:
    // exactly as many rows carry 'x' as the head's worksheet has.
    EXPECT_EQ(countOf(*owner, QStringLiteral("SELECT count(*) FROM employee_rows WHERE full_name = 'x'")),
              int(stored.schedule.worksheets[0].rows.size()));
    for (const HistoryEntry &entry : owner->history(m_id)) {
        // The import was made by the owner in SetUp; whatever else the history holds came through
        // the head's connection and must bear the head's name.
        if (entry.field != QStringLiteral("imported")) {
            EXPECT_EQ(entry.who, m_head);
        }
    }
}

TEST_F(AccessRulesTest, AnOfficerChangesEveryDepartmentAndApproves)
{
    auto officer = storeAs(m_officer);
    const StoredSchedule stored = officer->open(Name);
    // One row from each worksheet, neither of them granted to the officer as a department.
    for (const RowRef ref : {RowRef{0, 0}, RowRef{1, 0}}) {
        ScheduleRow row = stored.schedule.row(ref);
        row.mark = QStringLiteral("W");
        EXPECT_EQ(officer->saveRow(m_id, stored.stamp(ref), row).version, 2);
    }
    // An officer imports and replaces schedules; a head does neither.
    ImportedWorkbook next;
    next.planningYear = 2028;
    EXPECT_NO_THROW(officer->importWorkbook(QStringLiteral("2028"), next));
    EXPECT_NO_THROW(officer->importWorkbook(QStringLiteral("2028"), next, ImportMode::Replace));
    EXPECT_THROW(storeAs(m_head)->importWorkbook(QStringLiteral("2029"), next), StoreAccessDenied);
    officer->approve(m_id);
    const StoredSchedule approved = officer->open(Name);
    EXPECT_EQ(approved.approvedBy, m_officer);
    EXPECT_FALSE(approved.approvedAt.isEmpty());
    const std::vector<HistoryEntry> history = officer->history(m_id);
    // One import, two changed marks and the approval make four, oldest first. The workbooks
    // imported as "2028" belong to another schedule and add nothing under this id.
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[3].field, QStringLiteral("approved"));
    EXPECT_EQ(history[3].who, m_officer);
    EXPECT_EQ(officer->scheduleNames(), (QStringList{QStringLiteral("2028"), Name}));
}

TEST_F(AccessRulesTest, ARoleIsNamedInAGrantOnlyWhenItExistsAndReadsAsAName)
{
    ScheduleStore owner(m_database->address());
    for (const QString &role : {QStringLiteral("nosuchrole"), QStringLiteral("x\"; DROP TABLE otpusk.schedules; --"),
                                QStringLiteral("a.b"), QString()}) {
        SCOPED_TRACE(role.toStdString());
        EXPECT_THROW(AccessRules::grantDepartment(owner.connection(), m_other, role), StoreError);
    }
    // The refused names left the schedules and the head's earlier grant as they were, including
    // the name that carries SQL of its own.
    EXPECT_EQ(owner.scheduleNames(), QStringList{Name});
    EXPECT_EQ(AccessRules::departmentsOf(owner.connection(), m_head), QStringList{m_own});
    AccessRules::revokeDepartment(owner.connection(), m_own, m_head);
    EXPECT_TRUE(AccessRules::departmentsOf(owner.connection(), m_head).isEmpty());

    // A login in neither group reads nothing.
    const QString stranger = m_database->makeLoginRole(QStringLiteral("stranger"));
    EXPECT_THROW(storeAs(stranger)->open(Name), StoreError);
}

} // namespace
