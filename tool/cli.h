#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace falblok::tool {

// A usage error: exit status 2, the usage on stderr.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file or data problem: exit status 1, one line on stderr naming the file.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments after the command name, taken one by one.
class ArgumentList {
public:
    explicit ArgumentList(QStringList arguments) : arguments_(std::move(arguments)) {}
    [[nodiscard]] bool Empty() const { return arguments_.isEmpty(); }
    QString Take();
    // The value after an option.
    QString TakeValue(const QString& option);

private:
    QStringList arguments_;
};

// Parses a decimal integer within [minimum, maximum]; a usage error otherwise.
int64_t ParseInteger(const QString& text, int64_t minimum, int64_t maximum, const QString& what);
// A 32-bit seed: any int32 or uint32 value, taken as its 32-bit pattern.
uint32_t ParseSeed(const QString& text, const QString& what);

}  // namespace falblok::tool
