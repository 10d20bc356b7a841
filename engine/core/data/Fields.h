#pragma once

#include "engine/core/data/ClassInfo.h"
#include "engine/core/data/Codec.h"

namespace Engine {

/// The one list of a class's fields, which serves loading, copying, stored records and bindings:
///
///     static void Describe(Engine::Fields<Winch>& fields) {
///         fields.Include<Machine>().Add("drum", &Winch::drum).Action("Stop", &Winch::Stop);
///     }
///
/// A class with no `Describe` of its own has its base's. A field may be of any type that has a `Codec`.
template <class T>
class Fields {
public:
    /// `upcast` takes an instance of the class that `info` is about to its `T`.
    Fields(ClassInfo& info, std::function<T*(void*)> upcast) : info(info), upcast(std::move(upcast)) {}

    /// `name` is a literal.
    template <class Value, class Holder>
    Fields& Add(std::string_view name, Value Holder::*member) {
        info.fields.push_back({name, &FieldTypeOf<Value>,
                               [upcast = upcast, member](void* at) -> void* { return &(upcast(at)->*member); }});
        return *this;
    }

    /// Lets data bind a `Listener` to the method.
    template <class Holder>
    Fields& Action(std::string_view name, void (Holder::*method)()) {
        info.actions.push_back({name, [upcast = upcast, method](void* at) { (upcast(at)->*method)(); }});
        return *this;
    }

    /// Adds what the base class lists.
    template <class Base>
    Fields& Include() {
        if constexpr (Described<Base>) {
            Run(&Base::Describe);
        }
        return *this;
    }

private:
    template <class Base>
    void Run(void (*describe)(Fields<Base>&)) {
        Fields<Base> base(info, [upcast = upcast](void* at) -> Base* { return upcast(at); });
        describe(base);
    }

    ClassInfo& info;
    std::function<T*(void*)> upcast;
};

template <class T>
const ClassInfo& ClassInfo::Of() {
    static const ClassInfo table = [] {
        ClassInfo info;
        info.name = TypeName<T>();
        Fields<T>(info, [](void* at) { return static_cast<T*>(at); }).template Include<T>();
        if constexpr (requires(T & value, const Reader& reader) { value.OnLoaded(reader); }) {
            info.onLoaded = [](const Reader& reader, void* at) { static_cast<T*>(at)->OnLoaded(reader); };
        }
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
            // Named through T, so that records can be described without the definition of Component.
            using Made = std::unique_ptr<std::conditional_t<true, Component, T>>;
            info.create = []() -> Made { return std::make_unique<T>(); };
        }
        return info;
    }();
    return table;
}

/// The record as compact JSON, its fields in the order listed and its enumerations as numbers.
template <class T>
std::string ToJson(const T& record) {
    return Writer::Text([&record](Writer writer) { writer.Set(record); });
}

/// Fills a stored record: fields that the text lacks keep their values, and unknown ones are passed over.
/// Throws `DataError` naming `source`, and then leaves the record as it was.
template <class T>
void FromJson(std::string_view text, std::string_view source, T& record) {
    const Reader reader = Reader::Parse(text, source, UnknownFields::Ignore);
    T trial{};
    Codec<T>::Read(reader, trial);
    Codec<T>::Read(reader, record);
}

} // namespace Engine
