#pragma once

#include <QString>

// Builders, parsers and classifiers of the resource paths that name every
// server object (users/user-7, groups/group-3/participants/user-7, ...).
// Every comparison is case-sensitive; functions that find nothing return a
// null string, 0 or false.
namespace data::resource {

QString kindIdOf(const QString &path);
QString idStringOf(const QString &path);
qint64 numericIdOf(const QString &path);
int intIdOf(const QString &path);

bool isUser(const QString &path);
bool isExtensionSwitch(const QString &path);
bool isGroup(const QString &path);
bool isRole(const QString &path);
bool isQueue(const QString &path);
bool isParticipant(const QString &path);
bool isDoorbell(const QString &path);
bool isPhonebook(const QString &path);
bool isAiAgent(const QString &path);

QString canonicalPath(const QString &path);
QString contactPathOf(const QString &path);
QString participantPath(const QString &groupPath, const QString &memberPath);
QString participantsPathOf(const QString &groupPath);
QString groupPathOfParticipant(const QString &path);
QString groupPathOfMedia(const QString &path);
QString contactPathOfParticipant(const QString &path);

bool isGroupDialCode(const QString &number);
QString groupPathOfDialCode(const QString &number);

// What every team's path begins with ("queues/queue-7").
inline const QString QueuePrefix = QStringLiteral("queues/queue-");

QString queuePathOf(const QString &path);
QString queuePathOfOutboundRoute(const QString &path);
QString queuePathFromKindId(const QString &path);

QString phonecallIdOfMediaPath(const QString &path);

QString storageFolderOf(const QString &path);
int storageIdOf(const QString &path);

QString withoutAssetsSuffix(const QString &path);
bool isAssetsPath(const QString &path);
bool endsWithAssets(const QString &path);

QString translatedProfileName(const QString &profileName);

} // namespace data::resource
