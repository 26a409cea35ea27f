#pragma once

#include <QSqlDatabase>

namespace vx::migration {

// What every migration step gets: the database being migrated.
struct MigrationContext
{
    QSqlDatabase db;
};

} // namespace vx::migration
