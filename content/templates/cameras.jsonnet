local cameras = import 'kit/level/cameras.libsonnet';

{ follow: cameras.follow() }
