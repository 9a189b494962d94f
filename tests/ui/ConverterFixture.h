#pragma once

#include "support/StoreFixture.h"
#include "ui/text/TextConverter.h"
#include "ui/theme/QuveraTheme.h"

// The text converter in a registry with an opened settings store and the theme, set up the way
// the client starts it.
class ConverterFixture : public StoreFixture
{
public:
    ConverterFixture()
    {
        start();
        theme = new ui::QuveraTheme;
        registry.add(theme);
        theme->setRegistry(&registry);
    }

    // A new converter, replacing the earlier one in the registry.
    ui::TextConverter* newConverter()
    {
        auto* converter = new ui::TextConverter;
        registry.add(converter);
        converter->setRegistry(&registry);
        converter->initController();
        return converter;
    }

    void setMarkdown(bool on)
    {
        account()->environment()->setFeatureFlags(
            on ? QList<QString> { QStringLiteral("CL-1124_markdown") } : QList<QString>());
    }

    ui::QuveraTheme* theme = nullptr;
};
