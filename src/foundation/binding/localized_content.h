#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace vashtel {

// The texts of one object that content wrote as "@Key": each shows the key's text in the current
// language, and shows it again whenever the language changes.
class LocalizedProperties final : public Component {
public:
    struct Row {
        Handle<Component> component;
        const PropertyInfo* property = nullptr;
        std::string key;
    };
    std::vector<Row> rows;

    void Add(Row row);
    void Apply() const;

protected:
    void OnDestroy() override { changed_.Disconnect(); }

private:
    Connection changed_;
};

// Installs the "@Key" handler of the content loader. While content is checked, a key that some
// loaded language lacks is a mistake with its file and line.
class LocalizedContent {
public:
    static void Install();
};

}  // namespace vashtel
