/*
 * Fills materials from template records, a single one field by field over what it holds and a list
 * by replacing it.
 */
#include "engine/visual/material.h"

#include "engine/assets/template_reader.h"

namespace engine {
namespace {

void ReadFields(const TemplateReader& record, Material& out) {
    record.Read("name", out.name);
    record.Read("color", out.color);
    record.Read("textureOffset", out.textureOffset);
}

}  // namespace

void ReadMaterial(const TemplateReader& values, std::string_view key, Material& out) {
    if (values.Has(key)) ReadFields(values.Child(key), out);
}

void ReadMaterials(const TemplateReader& values, std::string_view key, std::vector<Material>& out) {
    if (!values.Has(key)) return;
    out.clear();
    for (const TemplateReader& record : values.Items(key)) {
        // Each record starts from a default material, so a field it leaves out does not keep an
        // old value.
        ReadFields(record, out.emplace_back());
    }
}

}  // namespace engine
