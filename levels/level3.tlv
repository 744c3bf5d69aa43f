; Made by tools/make_levels.py from tools/level_maps/level3.map: change the map, not this file.
[LevelInfo]
Name=The Grove
Difficulty=Easy
SmallTanks=5
LargeTanks=3
BautaTanks=0
FastTanks=0
SmartTanks=0

[Wall0]
WallType=2
Top=80
Left=80

[Wall1]
WallType=2
Top=80
Left=120

[Wall2]
WallType=2
Top=80
Left=480

[Wall3]
WallType=2
Top=80
Left=520

[Wall4]
WallType=2
Top=120
Left=80

[Wall5]
WallType=2
Top=120
Left=520

[Wall6]
WallType=4
Top=160
Left=200

[Wall7]
WallType=4
Top=160
Left=220

[Wall8]
WallType=4
Top=160
Left=400

[Wall9]
WallType=4
Top=160
Left=420

[Wall10]
WallType=4
Top=180
Left=200

[Wall11]
WallType=4
Top=180
Left=220

[Wall12]
WallType=4
Top=180
Left=400

[Wall13]
WallType=4
Top=180
Left=420

[Wall14]
WallType=2
Top=200
Left=280

[Wall15]
WallType=2
Top=200
Left=320

[Wall16]
WallType=2
Top=240
Left=40

[Wall17]
WallType=2
Top=240
Left=280

[Wall18]
WallType=2
Top=240
Left=320

[Wall19]
WallType=2
Top=240
Left=560

[Wall20]
WallType=2
Top=320
Left=120

[Wall21]
WallType=2
Top=320
Left=160

[Wall22]
WallType=2
Top=320
Left=440

[Wall23]
WallType=2
Top=320
Left=480

[Wall24]
WallType=4
Top=360
Left=120

[Wall25]
WallType=4
Top=360
Left=140

[Wall26]
WallType=4
Top=360
Left=160

[Wall27]
WallType=4
Top=360
Left=180

[Wall28]
WallType=4
Top=360
Left=440

[Wall29]
WallType=4
Top=360
Left=460

[Wall30]
WallType=4
Top=360
Left=480

[Wall31]
WallType=4
Top=360
Left=500

[Wall32]
WallType=4
Top=400
Left=260

[Wall33]
WallType=4
Top=400
Left=280

[Wall34]
WallType=4
Top=400
Left=300

[Wall35]
WallType=4
Top=400
Left=320

[Wall36]
WallType=4
Top=400
Left=340

[Wall37]
WallType=4
Top=400
Left=360

[Wall38]
WallType=4
Top=420
Left=260

[Wall39]
WallType=4
Top=420
Left=360

[Wall40]
WallType=4
Top=440
Left=260

[Wall41]
WallType=4
Top=440
Left=360

[Wall42]
WallType=4
Top=460
Left=260

[Wall43]
WallType=4
Top=460
Left=360
