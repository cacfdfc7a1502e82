// Variant: the runtime's tagged value, with its kind numbers (messages print them).
#pragma once

#include "Currency.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

namespace kv {

// Base of every object a Variant can hold by reference (collections, instances, managers).
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
};
using ObjectPtr = std::shared_ptr<Object>;

// Kind numbers of the original runtime.
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
};

struct NullValue {
    friend bool operator==(NullValue, NullValue) { return true; }
};

class Variant {
public:
    Variant() = default;
    Variant(NullValue) : m_v(NullValue{}) {}
    Variant(std::int16_t v) : m_v(v) {}
    Variant(std::int32_t v) : m_v(v) {}
    Variant(double v) : m_v(v) {}
    Variant(Currency v) : m_v(v) {}
    Variant(const QDateTime& v) : m_v(v) {}
    Variant(const QString& v) : m_v(v) {}
    Variant(QString&& v) : m_v(std::move(v)) {}
    Variant(const char* v) : m_v(QString::fromUtf8(v)) {}
    Variant(bool v) : m_v(v) {}
    Variant(ObjectPtr v) : m_v(std::move(v)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> v) : m_v(ObjectPtr(std::move(v))) {}

    static Variant null() { return Variant(NullValue{}); }

    VarType type() const;
    int typeNumber() const { return static_cast<int>(type()); }

    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isString() const { return type() == VarType::String; }
    bool isObject() const { return type() == VarType::Object; }
    bool isNumeric() const;

    // Typed accessors; a value of another kind raises error 13. Integer widens to Long, Integer
    // and Long widen to Double and Currency.
    std::int16_t toInteger() const;
    std::int32_t toLong() const;
    double toDouble() const;
    Currency toCurrency() const;
    QDateTime toDate() const;
    const QString& toString() const;
    bool toBool() const;
    ObjectPtr toObject() const;
    template <class T>
    std::shared_ptr<T> toObjectAs() const
    {
        return std::dynamic_pointer_cast<T>(toObject());
    }

    // Same kind and equal value (objects by identity).
    friend bool operator==(const Variant& a, const Variant& b) { return a.m_v == b.m_v; }

    // Takes another's value, as assigning does; a text holding the very characters of this one
    // (the same value, shared) is left as it is, without touching its shared count.
    void assign(const Variant& other)
    {
        QString* mine = std::get_if<QString>(&m_v);
        const QString* theirs = std::get_if<QString>(&other.m_v);
        if (mine && theirs) {
            if (mine->constData() != theirs->constData() || mine->size() != theirs->size()
                || mine->isNull() != theirs->isNull())
                *mine = *theirs;
            return;
        }
        m_v = other.m_v;
    }

private:
    std::variant<std::monostate, NullValue, std::int16_t, std::int32_t, double, Currency, QDateTime,
                 QString, bool, ObjectPtr>
        m_v;
};

} // namespace kv
