; The second scenario level: one large and one fast enemy behind a brick line.
[LevelInfo]
Name=Second Line
Difficulty=Medium
SmallTanks=0
LargeTanks=1
BautaTanks=0
FastTanks=1
SmartTanks=0

[Wall0]
WallType=4
Top=280
Left=0

[Wall1]
WallType=4
Top=280
Left=20

[Wall2]
WallType=1
Top=280
Left=600
