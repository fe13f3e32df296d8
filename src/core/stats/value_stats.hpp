#pragma once

#include "core/date.hpp"
#include "core/stats/base_stat.hpp"

namespace Corvane::Plugins::KeshStats::Models {

/// A stat that is read and written as `Value`, and held as `Held`.
template <class Value, class Held = Value>
class ValueStat : public BaseStat {
public:
    explicit ValueStat(Held current) : _current(std::move(current)) {}

    const Held& Current() const { return _current; }
    const std::type_info& GetStatType() const override { return typeid(Value); }

protected:
    /// What is held for a value that is set.
    virtual Held Admit(const Value& value) const = 0;
    void SetCurrent(Held current) { _current = std::move(current); }

    std::any GetValue(const std::type_info& requested) const override {
        ValidateType(requested);
        return Value{_current};
    }

    bool SetValue(const std::any& value) override {
        ValidateType(value.type());
        Held admitted = Admit(std::any_cast<const Value&>(value));
        if (admitted == _current)
            return false;
        _current = std::move(admitted);
        return BaseStat::SetValue(value);
    }

private:
    Held _current;
};

class BoolStat : public ValueStat<bool> {
public:
    using ValueStat::ValueStat;

private:
    bool Admit(const bool& value) const override { return value; }
};

class StringStat : public ValueStat<std::string> {
public:
    using ValueStat::ValueStat;

    /// For the kinds that keep something live behind their text: rebuilds it from a stored one.
    virtual void Reconstruct(const std::string& /*text*/) {}

private:
    std::string Admit(const std::string& value) const override { return value; }
};

/// Clamps every value that is set, but not the one that it is made with.
template <class Value, class Held = Value>
class BoundedStat : public ValueStat<Value, Held> {
public:
    BoundedStat(Held min, Held max, Held current) : ValueStat<Value, Held>(current), _min(min), _max(max) {}
    BoundedStat(Held min, Held max) : BoundedStat(min, max, min) {}

    Held Min() const { return _min; }
    Held Max() const { return _max; }

protected:
    // The two differ only when the bounds are crossed.
    Held ClampMinFirst(Held value) const { return value < _min ? _min : std::min(value, _max); }
    Held ClampMaxLast(Held value) const { return std::min(std::max(value, _min), _max); }

private:
    Held _min;
    Held _max;
};

class IntStat : public BoundedStat<int> {
public:
    using BoundedStat::BoundedStat;

private:
    int Admit(const int& value) const override { return ClampMinFirst(value); }
};

class FloatStat : public BoundedStat<float> {
public:
    using BoundedStat::BoundedStat;

private:
    float Admit(const float& value) const override { return ClampMinFirst(value); }
};

class LongStat : public BoundedStat<std::int64_t> {
public:
    using BoundedStat::BoundedStat;

private:
    std::int64_t Admit(const std::int64_t& value) const override { return ClampMaxLast(value); }
};

/// Holds a tick count. One that is no date reads as the nearest date.
class DateStat : public BoundedStat<ZephyrUtils::Date, std::int64_t> {
public:
    explicit DateStat(std::int64_t ticks = 0) : BoundedStat(0, ZephyrUtils::Date::Max().Ticks(), ticks) {}

private:
    std::int64_t Admit(const ZephyrUtils::Date& value) const override { return ClampMaxLast(value.Ticks()); }
};

} // namespace Corvane::Plugins::KeshStats::Models
