/*
 * Turns a parsed JSON task into a PanelRequest of task rows and calculation parameters. It checks
 * the sheet, every part and the optional level, deep and scale in that order, and stops at the
 * first problem with a one-line reason naming the field (and a part's 1-based position). An
 * optional field that is absent or null leaves the CalcParams default.
 */
#include "PanelRequest.h"

#include <cmath>

using mako68::TaskPartRow;

namespace {

// Gives nullopt when the key is missing or is not a number (JSON booleans do not count), and also
// rejects a non-finite value.
std::optional<double> Number(const nlohmann::json& object, const char* key) {
    if (!object.contains(key) || !object[key].is_number()) return std::nullopt;
    const double value = object[key].get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PanelRequest> ReadPanelRequest(const nlohmann::json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the task must be a JSON object";
        return std::nullopt;
    }
    PanelRequest request;
    if (!root.contains("sheet") || !root["sheet"].is_object()) {
        error = "\"sheet\" must be an object {\"length\", \"width\", \"kerf\"}";
        return std::nullopt;
    }
    const nlohmann::json& sheet = root["sheet"];
    // All three keys are checked before any is stored, so the first missing or non-numeric one is
    // named.
    for (const char* key : {"length", "width", "kerf"}) {
        if (!Number(sheet, key)) {
            error = std::string("sheet: \"") + key + "\" must be a number of mm";
            return std::nullopt;
        }
    }
    request.task.sheet.length = *Number(sheet, "length");
    request.task.sheet.width = *Number(sheet, "width");
    request.task.sheet.kerf = *Number(sheet, "kerf");

    if (!root.contains("parts") || !root["parts"].is_array() || root["parts"].empty()) {
        error = "\"parts\" must be a non-empty array of {\"length\", \"width\", \"quantity\"}";
        return std::nullopt;
    }
    std::size_t index = 0;
    for (const nlohmann::json& part : root["parts"]) {
        ++index;
        const std::string where = "part " + std::to_string(index) + ": ";
        if (!part.is_object()) {
            error = where + "must be an object";
            return std::nullopt;
        }
        TaskPartRow row;
        // Only presence and type are checked: zero, negative or fractional sizes and quantities
        // pass through.
        for (const char* key : {"length", "width", "quantity"}) {
            if (!Number(part, key)) {
                error = where + "\"" + key + "\" must be a number";
                return std::nullopt;
            }
        }
        row.length = Number(part, "length");
        row.width = Number(part, "width");
        row.quantity = Number(part, "quantity");
        // fixed defaults to 0. true and false become 1 and 0, a number such as 2 is kept as given,
        // and null stays 0.
        row.fixed = 0.0;
        if (part.contains("fixed")) {
            const nlohmann::json& fixed = part["fixed"];
            if (fixed.is_boolean()) {
                row.fixed = fixed.get<bool>() ? 1.0 : 0.0;
            } else if (fixed.is_number()) {
                row.fixed = fixed.get<double>();
            } else if (!fixed.is_null()) {
                error = where + "\"fixed\" must be true or false";
                return std::nullopt;
            }
        }
        // A null name counts as no name.
        if (part.contains("name") && !part["name"].is_null()) {
            if (!part["name"].is_string()) {
                error = where + "\"name\" must be a text";
                return std::nullopt;
            }
            row.name = part["name"].get<std::string>();
        }
        request.task.parts.push_back(std::move(row));
    }

    if (root.contains("level") && !root["level"].is_null()) {
        const auto level = Number(root, "level");
        // Accepts 3 or 3.0 but refuses 3.5, -1 and 11.
        if (!level || *level != std::floor(*level) || *level < 0 || *level > 10) {
            error = "\"level\" must be a whole number 0..10";
            return std::nullopt;
        }
        request.params.level = static_cast<int>(*level);
    }
    if (root.contains("deep") && !root["deep"].is_null()) {
        if (!root["deep"].is_boolean()) {
            error = "\"deep\" must be true or false";
            return std::nullopt;
        }
        request.params.deepSearch = root["deep"].get<bool>();
    }
    if (root.contains("scale") && !root["scale"].is_null()) {
        const auto scale = Number(root, "scale");
        // Any accepted scale turns scaling on, including 0; only an absent or null scale leaves
        // scaling off.
        if (!scale || *scale != std::floor(*scale) || *scale < 0 || *scale > 50) {
            error = "\"scale\" must be null or a whole number 0..50";
            return std::nullopt;
        }
        request.params.scalingEnabled = true;
        request.params.scalingValue = static_cast<int>(*scale);
    }
    return request;
}
