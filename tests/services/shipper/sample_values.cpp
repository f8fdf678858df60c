/*
 * Builds a filled value for a contract type and finds where two values differ. SampleValue chooses
 * by the type's kind and hands records to FilledRecord, which calls it back for each member with
 * the member's index as seed and a depth one greater. Values depend only on type, seed and depth,
 * so a failing case can be repeated exactly. Difference walks two values in step and returns the
 * path and description of the first mismatch.
 */
#include "sample_values.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace soap::shipper {
namespace {

// The escapes are the UTF-8 bytes of two accented letters. A hex escape takes in every hex digit
// that follows, so changing the letter after one to a-f would alter the byte.
std::string Text(int seed) {
    return " A\xC3\xA7\xC3\xA3o & <Cia> \"" + std::to_string(seed) + "\"\r\nfim ";
}

// Even seeds climb from the lower bound and odd ones descend from the upper, so neighbours stay
// distinct: 0 gives -2147483648, 2 gives -2147483647 and 3 gives 2147483646.
std::int32_t Int(int seed) {
    return seed % 2 == 0 ? std::numeric_limits<std::int32_t>::min() + seed / 2
                         : std::numeric_limits<std::int32_t>::max() - seed / 2;
}

std::int64_t Long(int seed) {
    // The factor is widened to 64 bits before the shift, which a 32-bit int could not hold. Seed 0
    // gives 12884901888 and seed 1 gives -17179869185.
    const std::int64_t beyond = (std::int64_t{1} << 32) * (seed + 3) + seed;
    return seed % 2 == 0 ? beyond : -beyond;
}

// Even seeds are negative. Seed 5 gives 1234567890123456789012345678.05, a zero-padded fraction
// that is lost if the text goes through a double. Values repeat after 100 seeds.
TXSDecimal Decimal(int seed) {
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02d", seed % 100);
    return TXSDecimal((seed % 2 == 0 ? "-" : "") + std::string("1234567890123456789012345678.") +
                      fraction);
}

TXSDateTime DateTime(int seed) {
    static const char* const kZones[] = {"", "Z", "+14:00", "-03:30"};
    char text[64];
    // Seed 9 gives 2024-02-29T23:09:01.1234576Z. The late hour on a leap day matters with the
    // -03:30 zone, where the same moment is already 1 March in UTC. Seeds must not be negative, as
    // they index kZones.
    std::snprintf(text, sizeof text, "2024-02-29T23:%02d:%02d.%07d%s", seed % 60, (seed / 7) % 60,
                  1234567 + seed, kZones[seed % 4]);
    return TXSDateTime::Parse(text);
}

Value SampleScalar(ScalarKind kind, int seed) {
    switch (kind) {
        case ScalarKind::Int:
            return Int(seed);
        case ScalarKind::Long:
            return Long(seed);
        case ScalarKind::Boolean:
            return seed % 2 == 0;
        case ScalarKind::Double:
            return seed % 2 == 0 ? 0.1 + seed : -1.5e300 * (seed + 1);
        case ScalarKind::String:
            return Text(seed);
        case ScalarKind::DateTime:
            return DateTime(seed);
        case ScalarKind::Decimal:
            return Decimal(seed);
        case ScalarKind::AnyType:
            return seed % 2 == 0 ? Variant(Variant::Scalar(Int(seed))) : Variant(Text(seed));
        case ScalarKind::Short:
            // Only the two bounds occur, so members whose indexes have the same parity share a
            // value.
            return static_cast<std::int16_t>(seed % 2 == 0 ? -32768 : 32767);
        case ScalarKind::UnsignedByte:
            return static_cast<std::uint8_t>(seed % 256);
        // No sample exists for this kind: the empty Value returned makes FilledRecord leave an
        // optional member unset.
        case ScalarKind::Xml:
            break;
    }
    return {};
}

std::string Described(const Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            // Only texts, date-times and decimals are spelled out; for other kinds the path in the
            // message has to locate the mismatch.
            if constexpr (std::is_same_v<Held, std::string>)
                return "\"" + held + "\"";
            else if constexpr (std::is_same_v<Held, TXSDateTime> ||
                               std::is_same_v<Held, TXSDecimal>)
                return held.Text();
            else
                return "a value of another kind";
        },
        value);
}

}  // namespace

Value SampleValue(const TypeInfo& type, int seed, int depth) {
    switch (type.kind()) {
        case TypeInfo::Kind::Scalar:
            return SampleScalar(static_cast<const ScalarType&>(type).scalar(), seed);
        case TypeInfo::Kind::Alias:
            return Text(seed);
        case TypeInfo::Kind::Enumeration: {
            const auto& enumeration = static_cast<const EnumType&>(type);
            // Takes the last value, so the enumeration must have at least one.
            return EnumValue(enumeration, enumeration.values().size() - 1);
        }
        case TypeInfo::Kind::Record:
            // This bound ends the recursion for records that contain themselves. Starting at depth
            // 0, records at depths 1 and 2 are filled and one at depth 3 comes back empty.
            if (depth > kFillDepth)
                return {};
            return FilledRecord(static_cast<const RecordType&>(type), depth);
        case TypeInfo::Kind::List: {
            const auto& list = static_cast<const ListType&>(type);
            if (list.IsByteList())
                return ByteList({static_cast<std::uint8_t>(seed), 0, 0xFF});
            List items(list);
            for (int i = 0; i < 2; ++i) {
                // The depth is passed on unchanged, since FilledRecord already raised it for the
                // member that holds the list.
                Value item = SampleValue(list.item(), seed + i, depth);
                // A record item beyond the depth is replaced by a record with no member set, so
                // the list still has two items.
                if (HoldsNoValue(item))
                    item =
                        std::make_unique<TRemotable>(static_cast<const RecordType&>(list.item()));
                items.Add(std::move(item));
            }
            return items;
        }
    }
    return {};
}

RecordPtr FilledRecord(const RecordType& type, int depth) {
    auto record = std::make_unique<TRemotable>(type);
    for (const MemberInfo& member : type.members()) {
        Value value = SampleValue(*member.type, static_cast<int>(member.index), depth + 1);
        // Below the depth a record member stays unset, unless it is always written.
        if (!HoldsNoValue(value) || !member.IsOptional())
            record->Set(member, std::move(value));
    }
    return record;
}

std::string Difference(const Value& a, const Value& b, const std::string& path) {
    // Once both hold the same alternative, the std::get calls on b below cannot throw.
    if (a.index() != b.index())
        return path + ": " + Describe(a) + " against " + Describe(b);
    if (const auto* first = std::get_if<RecordPtr>(&a)) {
        const TRemotable& left = **first;
        const TRemotable& right = *std::get<RecordPtr>(b);
        // Types are compared by address, so both records must come from the same catalogue
        // objects. After this check the left type's members serve for both sides.
        if (&left.Type() != &right.Type())
            return path + ": a " + left.Type().label() + " against a " + right.Type().label();
        for (const MemberInfo& member : left.Type().members()) {
            const std::string at = path + "." + member.name;
            // Checked before the values, so a member set explicitly to what an unset one would
            // return still counts as a difference.
            if (left.IsSpecified(member) != right.IsSpecified(member))
                return at + ": specified only on one side";
            if (std::string found = Difference(left.Get(member), right.Get(member), at);
                !found.empty())
                return found;
        }
        return {};
    }
    if (const auto* first = std::get_if<List>(&a)) {
        const List& other = std::get<List>(b);
        if (first->Count() != other.Count())
            return path + ": " + std::to_string(first->Count()) + " items against " +
                   std::to_string(other.Count());
        for (std::size_t i = 0; i < first->Count(); ++i) {
            if (std::string found =
                    Difference((*first)[i], other[i], path + "[" + std::to_string(i) + "]");
                !found.empty())
                return found;
        }
        return {};
    }
    const bool same = std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            // The branch is needed because visit compiles the lambda for every alternative, and ==
            // on two RecordPtr would compare addresses, not contents.
            if constexpr (std::is_same_v<Held, RecordPtr> || std::is_same_v<Held, List>)
                return false;  // handled above
            else
                return held == std::get<Held>(b);
        },
        a);
    return same ? std::string() : path + ": " + Described(a) + " against " + Described(b);
}

}  // namespace soap::shipper
