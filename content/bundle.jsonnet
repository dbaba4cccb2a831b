// The levels that pack_bundle puts into the bundle of later chapters.
local chapters = import 'tables/chapters.libsonnet';
local download = import 'tables/download.libsonnet';

std.set([chapter.sceneName for chapter in chapters[download.firstChapterI:]])
