; A small level for the simulator's scenarios: two small enemies, a few blocks
; of every kind, and the player's column (x 200..240) left open.
[LevelInfo]
Name=Training Ground
Difficulty=Easy
SmallTanks=2
LargeTanks=0
BautaTanks=0
FastTanks=0
SmartTanks=0

[Wall0]
WallType=1
Top=200
Left=40

[Wall1]
WallType=4
Top=240
Left=480

[Wall2]
WallType=4
Top=240
Left=500

[Wall3]
WallType=3
Top=320
Left=560

[Wall4]
WallType=2
Top=320
Left=80

[Wall5]
WallType=5
Top=160
Left=320

[Wall6]
WallType=6
Top=120
Left=400
