// Date arithmetic beyond what the conformance tables show: binds, whose type the engine does
// not know when it translates, and the years the engine holds (1 to 9999 only: a result before
// 0001-01-01, a date BC on the server, is ORA-01841 here, and no day number that could not be
// read back reaches a table).
#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "named_cases.h"
#include "rtl/datetime.h"

namespace db::testing {
namespace {

constexpr const char* kYearError =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

class DateArithmetic : public EngineTest {};

TEST_F(DateArithmetic, ABindTakesItsPartFromTheDateBesideIt) {
    const Value first = Value::date(rtl::EncodeDate(2024, 1, 1));
    const Value eleventh = Value::date(rtl::EncodeDate(2024, 1, 11));
    EXPECT_EQ(one("SELECT :1 - DATE '2024-01-01' FROM DUAL", {eleventh}), Value(10));
    EXPECT_EQ(one("SELECT DATE '2024-01-11' - :1 FROM DUAL", {Value(10)}), first);
    EXPECT_EQ(one("SELECT :1 + DATE '2024-01-01' FROM DUAL", {Value(10)}), eleventh);
}

TEST_F(DateArithmetic, BeforeTheYearOneIsRefused) {
    EXPECT_EQ(oraMessage([&] { one("SELECT DATE '0001-01-01' - 1 FROM DUAL"); }), kYearError);
    EXPECT_EQ(oraMessage([&] { one("SELECT DATE '0001-01-01' + -0.5 FROM DUAL"); }), kYearError);
}

TEST_F(DateArithmetic, ABoundDayNumberOutsideTheYearsIsNotStored) {
    run("CREATE TABLE T (D DATE)");
    for (const double day : {-693594.0, 2958466.0, 1e300}) {
        EXPECT_EQ(
            oraMessage([&] { db().execute("INSERT INTO T VALUES (:1)", {Value::date(day)}); }),
            kYearError);
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM T"), Value(0));
}

}  // namespace
}  // namespace db::testing
