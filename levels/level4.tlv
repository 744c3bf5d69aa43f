; Made by tools/make_levels.py from tools/level_maps/level4.map: change the map, not this file.
[LevelInfo]
Name=Stone Posts
Difficulty=Easy
SmallTanks=5
LargeTanks=3
BautaTanks=0
FastTanks=1
SmartTanks=0

[Wall0]
WallType=1
Top=80
Left=80

[Wall1]
WallType=1
Top=80
Left=240

[Wall2]
WallType=1
Top=80
Left=360

[Wall3]
WallType=1
Top=80
Left=520

[Wall4]
WallType=1
Top=160
Left=160

[Wall5]
WallType=4
Top=160
Left=200

[Wall6]
WallType=4
Top=160
Left=220

[Wall7]
WallType=4
Top=160
Left=240

[Wall8]
WallType=4
Top=160
Left=260

[Wall9]
WallType=4
Top=160
Left=360

[Wall10]
WallType=4
Top=160
Left=380

[Wall11]
WallType=4
Top=160
Left=400

[Wall12]
WallType=4
Top=160
Left=420

[Wall13]
WallType=1
Top=160
Left=440

[Wall14]
WallType=4
Top=180
Left=200

[Wall15]
WallType=4
Top=180
Left=220

[Wall16]
WallType=4
Top=180
Left=240

[Wall17]
WallType=4
Top=180
Left=260

[Wall18]
WallType=4
Top=180
Left=360

[Wall19]
WallType=4
Top=180
Left=380

[Wall20]
WallType=4
Top=180
Left=400

[Wall21]
WallType=4
Top=180
Left=420

[Wall22]
WallType=1
Top=240
Left=40

[Wall23]
WallType=2
Top=240
Left=280

[Wall24]
WallType=2
Top=240
Left=320

[Wall25]
WallType=1
Top=240
Left=560

[Wall26]
WallType=4
Top=320
Left=120

[Wall27]
WallType=4
Top=320
Left=140

[Wall28]
WallType=1
Top=320
Left=240

[Wall29]
WallType=1
Top=320
Left=360

[Wall30]
WallType=4
Top=320
Left=480

[Wall31]
WallType=4
Top=320
Left=500

[Wall32]
WallType=4
Top=340
Left=120

[Wall33]
WallType=4
Top=340
Left=140

[Wall34]
WallType=4
Top=340
Left=480

[Wall35]
WallType=4
Top=340
Left=500

[Wall36]
WallType=4
Top=400
Left=260

[Wall37]
WallType=4
Top=400
Left=280

[Wall38]
WallType=4
Top=400
Left=300

[Wall39]
WallType=4
Top=400
Left=320

[Wall40]
WallType=4
Top=400
Left=340

[Wall41]
WallType=4
Top=400
Left=360

[Wall42]
WallType=4
Top=420
Left=260

[Wall43]
WallType=4
Top=420
Left=360

[Wall44]
WallType=4
Top=440
Left=260

[Wall45]
WallType=4
Top=440
Left=360

[Wall46]
WallType=4
Top=460
Left=260

[Wall47]
WallType=4
Top=460
Left=360
