// Contract objects: a new one is empty with every flag clear; setting a member marks exactly
// that member, whatever the value; values of the wrong kind are refused naming both; a record
// owns its tree outright.
#include <gtest/gtest.h>

#include <functional>

#include "services/soap/remotable.h"
#include "soap_test_support.h"

namespace soap::testing {
namespace {

TEST(Contract, ANewRecordHoldsInitialValuesAndNothingIsSpecified) {
    TRemotable line(RecordOf("Line2"));
    EXPECT_EQ(std::get<std::int16_t>(line.Get("Quantity")), 0);
    EXPECT_EQ(std::get<std::string>(line.Get("Product")), "");
    EXPECT_EQ(std::get<double>(line.Get("Weight")), 0.0);
    EXPECT_FALSE(std::get<bool>(line.Get("Gift")));
    EXPECT_EQ(std::get<List>(line.Get("Parts")).Count(), 0u);
    for (const MemberInfo& member : line.Type().members())
        EXPECT_FALSE(line.IsSpecified(member)) << member.name;

    TRemotable order(RecordOf("Order2"));
    EXPECT_TRUE(HoldsNoValue(order.Get("Placed")));
    EXPECT_TRUE(HoldsNoValue(order.Get("Total")));
    EXPECT_EQ(std::get<EnumValue>(order.Get("Priority")).Name(), "Baixa");
}

TEST(Contract, SettingMarksExactlyThatMemberAlsoForZeroEmptyAndFalse) {
    TRemotable line(RecordOf("Line2"));
    line.Set("Quantity", std::int16_t{0});
    line.Set("Product", std::string());
    line.Set("Gift", false);
    for (const MemberInfo& member : line.Type().members()) {
        const bool set =
            member.name == "Quantity" || member.name == "Product" || member.name == "Gift";
        EXPECT_EQ(line.IsSpecified(member), set) << member.name;
    }
    line.Set("Quantity", std::int16_t{-5});
    EXPECT_EQ(std::get<std::int16_t>(line.Get("Quantity")), -5);
    EXPECT_TRUE(line.IsSpecified("Quantity"));
}

// A record keeps only the members set, in member order: members set against that order and
// one set again each keep their own value, and the others stay initial.
TEST(Contract, MembersSetInAnyOrderKeepTheirOwnValues) {
    TRemotable line(RecordOf("Line2"));
    line.Set("Count", std::int32_t{7});
    line.Set("Quantity", std::int16_t{3});
    line.Set("Gift", true);
    line.Set("Product", std::string("Parafuso"));
    line.Set("Count", std::int32_t{9});
    EXPECT_EQ(std::get<std::int16_t>(line.Get("Quantity")), 3);
    EXPECT_EQ(std::get<std::string>(line.Get("Product")), "Parafuso");
    EXPECT_TRUE(std::get<bool>(line.Get("Gift")));
    EXPECT_EQ(std::get<std::int32_t>(line.Get("Count")), 9);
    EXPECT_EQ(std::get<double>(line.Get("Weight")), 0.0);
    EXPECT_FALSE(line.IsSpecified("Weight"));
    EXPECT_FALSE(line.IsSpecified("Code"));
    EXPECT_EQ(std::get<List>(line.Get("Parts")).Count(), 0u);
}

TEST(Contract, AMemberWithoutTheOptionalFlagIsAlwaysSpecified) {
    TRemotable booking(RecordOf("Booking"));
    for (const MemberInfo& member : booking.Type().members())
        EXPECT_TRUE(booking.IsSpecified(member)) << member.name;
}

TEST(Contract, InheritedMembersComeFirstAndKeepTheirDeclaringContract) {
    const RecordType& order = RecordOf("Order2");
    ASSERT_GE(order.members().size(), 3u);
    EXPECT_EQ(order.members()[0].name, "Id");
    EXPECT_EQ(order.members()[1].name, "Notes");
    EXPECT_EQ(order.members()[2].name, "Customer");
    EXPECT_EQ(order.members()[0].declaredBy, &RecordOf("Entity2"));
    EXPECT_EQ(order.members()[2].declaredBy, &order);
    // The element class adds nothing to its type class.
    const RecordType& element = RecordOf("Order");
    EXPECT_EQ(element.base(), &order);
    EXPECT_EQ(element.members().size(), order.members().size());
    EXPECT_TRUE(element.ownMembers().empty());
}

struct WrongValueCase {
    const char* name;
    const char* member;
    std::function<Value()> value;
    const char* error;
};

void PrintTo(const WrongValueCase& c, std::ostream* os) {
    *os << c.name;
}

class WrongValue : public ::testing::TestWithParam<WrongValueCase> {};

TEST_P(WrongValue, IsRefusedNamingMemberTypeAndValue) {
    TRemotable order(RecordOf("Order2"));
    EXPECT_EQ(ErrorOf([&] { order.Set(GetParam().member, GetParam().value()); }), GetParam().error);
    if (order.Type().FindMember(GetParam().member) != nullptr) {
        EXPECT_FALSE(order.IsSpecified(GetParam().member));
    }
}

// clang-format off
const WrongValueCase kWrongValues[] = {
    {"IntForLong", "Id", [] { return Value(std::int32_t{1}); },
     "Order2.Id is xs:long; an xs:int was given"},
    {"TextForDecimal", "Total", [] { return Value(std::string("1.5")); },
     "Order2.Total is xs:decimal; an xs:string was given"},
    {"UnrelatedRecord", "Lines", [] { return Value(std::make_unique<TRemotable>(RecordOf("Line2"))); },
     "Order2.Lines is ArrayOfLine; a record Line2 was given"},
    {"OtherList", "Lines", [] { return Value(List(ListOf("ArrayOfstring"))); },
     "Order2.Lines is ArrayOfLine; a list ArrayOfstring was given"},
    {"UnknownMember", "Client", [] { return Value(std::string("x")); },
     "Order2 has no member Client"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, WrongValue, ::testing::ValuesIn(kWrongValues),
                         RowName<WrongValueCase>);

TEST(Contract, ARecordMemberTakesItsTypeOrOneDerivedFromIt) {
    TRemotable receipt(RecordOf("Receipt2"));
    receipt.Set("Order", std::make_unique<TRemotable>(RecordOf("Order")));  // the element class
    EXPECT_EQ(&std::get<RecordPtr>(receipt.Get("Order"))->Type(), &RecordOf("Order"));
    receipt.Set("Order", RecordPtr());
    EXPECT_TRUE(HoldsNoValue(receipt.Get("Order")));
    EXPECT_TRUE(receipt.IsSpecified("Order"));
}

TEST(Contract, ListItemsAreCheckedAgainstTheItemType) {
    List lines(ListOf("ArrayOfLine"));
    lines.Add(std::make_unique<TRemotable>(RecordOf("Line2")));
    lines.Add(RecordPtr());  // an item read as nil
    EXPECT_EQ(ErrorOf([&] { lines.Add(std::string("x")); }),
              "an item of ArrayOfLine is Line2; an xs:string was given");
    EXPECT_EQ(lines.Count(), 2u);
    EXPECT_EQ(ErrorOf([&] { lines[2]; }), "ArrayOfLine has no item 2");
}

TEST(Contract, EnumerationValuesByNameCaseKept) {
    const auto& priority = static_cast<const EnumType&>(Orders().Type("Priority"));
    EXPECT_EQ(EnumValue(priority, "Urgência").Index(), 2u);
    EXPECT_EQ(ErrorOf([&] { EnumValue(priority, "normal"); }),
              "\"normal\" is no value of the enumeration Priority");
}

// Each record owns what it holds: a tree three levels deep with lists goes with its root (the
// sanitizer build reports anything left behind).
TEST(Contract, ReleasingARecordReleasesItsTree) {
    auto order = std::make_unique<TRemotable>(RecordOf("Order2"));
    List lines(ListOf("ArrayOfLine"));
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_unique<TRemotable>(RecordOf("Line2"));
        List parts(ListOf("ArrayOfLine"));
        parts.Add(std::make_unique<TRemotable>(RecordOf("Line2")));
        line->Set("Parts", std::move(parts));
        lines.Add(std::move(line));
    }
    order->Set("Lines", std::move(lines));
    order->Set("Placed", TXSDateTime::Parse("2024-01-01T00:00:00Z"));
    EXPECT_EQ(std::get<List>(order->Get("Lines")).Count(), 3u);
    order.reset();
}

}  // namespace
}  // namespace soap::testing
