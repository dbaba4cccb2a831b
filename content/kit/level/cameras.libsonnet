// The two camera rigs. Both see 9 units of the lane from top to bottom, so that a hero fills a quarter of it; on a
// screen narrower than 16:9 they see as far to either side as on 16:9, and more of the sky and the ground, so that the
// hero and the pet keep the room at the left that the HUD's corner leaves them.
local distance = 15;
local lens = { class: 'Camera', fieldOfView: 33.4, leastAspect: 16 / 9 };
local facingTheLane = [0, -90, 0];

// Veils the scene and draws the fight over it.
local skillCamera = {
  name: 'SkillCamera',
  active: false,
  components: [lens { depth: 1, clear: 'Color', background: '#05060FC0', cullingMask: ['Player', 'Enemy', 'Pet', 'Bullet', 'Effect'] }],
};

{
  // Follows a hero whose feet are between the two heights, and frames the fights in `rooms`.
  side(lowest, highest, rooms=[]):: {
    name: 'SideCamera',
    tag: 'MainCamera',
    position: [distance, 2.6, 3.5],
    rotation: facingTheLane,
    components: [lens { depth: -1 }, {
      class: 'CameraMove',
      deepth: distance,
      heigh: 2.6,
      wide: 3.5,
      cameraDampSpeed: 7,
      minH: lowest,
      maxH: highest,
      rooms: rooms,
      attckDeepth: 1.1,
      nearScale: 0.8,
      wideScale: 0.6,
      duration: 0.3,
      skillCamera: 'SkillCamera',
    }],
    children: [skillCamera],
  },

  follow():: {
    name: 'FollowRig',
    components: [{
      class: 'CameraMgr',
      cameraParentTF: 'Mount',
      mainCameraTF: 'Lens',
      skillCameraTF: 'SkillCamera',
      attachV3: [distance, 2.6, 4],
      maxFollowLimitY: 6,
      cameraMove: 8,
    }],
    children: [{
      name: 'Mount',
      children: [{ name: 'Lens', tag: 'MainCamera', rotation: facingTheLane, components: [lens], children: [skillCamera] }],
    }],
  },
}
