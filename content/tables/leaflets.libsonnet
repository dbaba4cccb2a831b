// What the title screen's about and help panels say.
local heading(text) = '<color=#E8B84A><b>%s</b></color>' % text;

{
  about: std.join('\n', [
    heading('烬翼 Emberwing'),
    '余烬未冷，羽翼再生。',
    '三位英雄从破晓的海港出发，',
    '穿过竹崖、沙海、冰窟与熔炉，直上云端的天城。',
    '',
    heading('关于本版本'),
    '画面、音乐与音效均为本项目原创。',
    '完全离线运行，所有支付均为模拟，不收取任何费用。',
  ]),
  help: std.join('\n', [
    heading('操作'),
    '奔跑时：空格 跳跃，空中再按一次为二段跳；J 攻击。',
    '战斗时：A / D 移动，J 连击，1 至 4 技能，K 宠物技能。',
    'L 护盾，P 暂停，Esc 返回。所有按钮也都可以点击。',
    '',
    heading('变强'),
    '用金币和钻石提升英雄与武器，用羽毛升级翅膀，',
    '用口粮培养宠物。羽毛和口粮来自首领关卡。',
    '',
    heading('星级'),
    '通关时剩余的生命越多，得到的星星越多。',
  ]),
}
