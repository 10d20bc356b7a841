/*
 * Reads, writes, copies and repoints an object known only by its address, by walking its class's
 * table of fields. For each field, `locate` turns the object's address into the field's, and the
 * functions in `FieldType` do the work on it. No type is checked on the way, so both addresses
 * given to `Assign` must belong to the class described.
 */
#include "engine/core/data/ClassInfo.h"

#include "engine/core/data/Reader.h"
#include "engine/core/data/Writer.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

namespace {

/// Finding a field changes nothing, so one function serves constant instances too.
const void* Locate(const ClassInfo::Field& field, const void* instance) {
    return field.locate(const_cast<void*>(instance));
}

} // namespace

void ClassInfo::ReadField(std::string_view fieldName, const Reader& reader, void* instance) const {
    const auto field = std::ranges::find(fields, fieldName, &Field::name);
    if (field != fields.end()) {
        field->type->read(reader, field->locate(instance));
    } else if (!reader.IgnoresUnknownFields()) {
        reader.Fail(fmt::format("{} has no such field", name));
    }
}

void ClassInfo::Read(const Reader& reader, void* instance) const {
    // Fields are read in the order of the data, not of the table.
    for (const auto& [key, value] : reader.Members()) {
        ReadField(key, value, instance);
    }
    // Runs last, when all fields that the data names have their values.
    if (onLoaded) {
        onLoaded(reader, instance);
    }
}

void ClassInfo::Write(const Writer& writer, const void* instance) const {
    // Begun before the loop, so that a class without fields is still written as a record.
    writer.BeginRecord();
    for (const Field& field : fields) {
        field.type->write(writer.Member(field.name), Locate(field, instance));
    }
}

void ClassInfo::Assign(const void* from, void* to) const {
    for (const Field& field : fields) {
        field.type->assign(Locate(field, from), field.locate(to));
    }
}

void ClassInfo::Repoint(void* instance, const Copies& copies) const {
    for (const Field& field : fields) {
        field.type->repoint(field.locate(instance), copies);
    }
}

} // namespace Engine
