; Made by tools/make_levels.py from tools/level_maps/level1.map: change the map, not this file.
[LevelInfo]
Name=First Steps
Difficulty=Easy
SmallTanks=4
LargeTanks=2
BautaTanks=0
FastTanks=0
SmartTanks=0

[Wall0]
WallType=4
Top=80
Left=80

[Wall1]
WallType=4
Top=80
Left=100

[Wall2]
WallType=4
Top=80
Left=120

[Wall3]
WallType=4
Top=80
Left=140

[Wall4]
WallType=4
Top=80
Left=480

[Wall5]
WallType=4
Top=80
Left=500

[Wall6]
WallType=4
Top=80
Left=520

[Wall7]
WallType=4
Top=80
Left=540

[Wall8]
WallType=4
Top=100
Left=80

[Wall9]
WallType=4
Top=100
Left=100

[Wall10]
WallType=4
Top=100
Left=120

[Wall11]
WallType=4
Top=100
Left=140

[Wall12]
WallType=4
Top=100
Left=480

[Wall13]
WallType=4
Top=100
Left=500

[Wall14]
WallType=4
Top=100
Left=520

[Wall15]
WallType=4
Top=100
Left=540

[Wall16]
WallType=2
Top=160
Left=200

[Wall17]
WallType=2
Top=160
Left=400

[Wall18]
WallType=4
Top=240
Left=80

[Wall19]
WallType=4
Top=240
Left=100

[Wall20]
WallType=4
Top=240
Left=240

[Wall21]
WallType=4
Top=240
Left=260

[Wall22]
WallType=4
Top=240
Left=280

[Wall23]
WallType=4
Top=240
Left=300

[Wall24]
WallType=4
Top=240
Left=320

[Wall25]
WallType=4
Top=240
Left=340

[Wall26]
WallType=4
Top=240
Left=480

[Wall27]
WallType=4
Top=240
Left=500

[Wall28]
WallType=4
Top=260
Left=80

[Wall29]
WallType=4
Top=260
Left=100

[Wall30]
WallType=4
Top=260
Left=480

[Wall31]
WallType=4
Top=260
Left=500

[Wall32]
WallType=4
Top=320
Left=160

[Wall33]
WallType=4
Top=320
Left=180

[Wall34]
WallType=4
Top=320
Left=200

[Wall35]
WallType=4
Top=320
Left=220

[Wall36]
WallType=4
Top=320
Left=400

[Wall37]
WallType=4
Top=320
Left=420

[Wall38]
WallType=4
Top=320
Left=440

[Wall39]
WallType=4
Top=320
Left=460

[Wall40]
WallType=4
Top=400
Left=260

[Wall41]
WallType=4
Top=400
Left=280

[Wall42]
WallType=4
Top=400
Left=300

[Wall43]
WallType=4
Top=400
Left=320

[Wall44]
WallType=4
Top=400
Left=340

[Wall45]
WallType=4
Top=400
Left=360

[Wall46]
WallType=4
Top=420
Left=260

[Wall47]
WallType=4
Top=420
Left=360

[Wall48]
WallType=4
Top=440
Left=260

[Wall49]
WallType=4
Top=440
Left=360

[Wall50]
WallType=4
Top=460
Left=260

[Wall51]
WallType=4
Top=460
Left=360
