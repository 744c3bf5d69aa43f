; A level whose block list holds a malformed number.
[LevelInfo]
Name=Broken
SmallTanks=1
LargeTanks=0
BautaTanks=0
FastTanks=0
SmartTanks=0

[Wall0]
WallType=4
Top=12x
Left=0
