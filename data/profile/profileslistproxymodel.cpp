/*
 * Adds nothing of its own: sorting and filtering are those of QSortFilterProxyModel.
 */
#include "profileslistproxymodel.h"

namespace data::profile {

ProfilesListProxyModel::ProfilesListProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

ProfilesListProxyModel::~ProfilesListProxyModel() = default;

} // namespace data::profile
