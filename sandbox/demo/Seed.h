// Fills a new database with the demo data that Demo.h describes.
#pragma once

#include <QString>

namespace sandbox {

class Backend;

namespace demo {

/// Leaves an existing database as it is, except that its demo accounts take `password`.
void seed(Backend& backend, const QString& password);

} // namespace demo
} // namespace sandbox
