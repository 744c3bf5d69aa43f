; Made by tools/make_levels.py from tools/level_maps/level29.map: change the map, not this file.
[LevelInfo]
Name=Last Stand
Difficulty=Insane
SmallTanks=2
LargeTanks=7
BautaTanks=7
FastTanks=8
SmartTanks=6

[Wall0]
WallType=1
Top=40
Left=40

[Wall1]
WallType=1
Top=40
Left=120

[Wall2]
WallType=1
Top=40
Left=200

[Wall3]
WallType=1
Top=40
Left=400

[Wall4]
WallType=1
Top=40
Left=480

[Wall5]
WallType=1
Top=40
Left=560

[Wall6]
WallType=2
Top=120
Left=0

[Wall7]
WallType=2
Top=120
Left=40

[Wall8]
WallType=2
Top=120
Left=80

[Wall9]
WallType=4
Top=120
Left=160

[Wall10]
WallType=4
Top=120
Left=180

[Wall11]
WallType=4
Top=120
Left=200

[Wall12]
WallType=4
Top=120
Left=220

[Wall13]
WallType=4
Top=120
Left=240

[Wall14]
WallType=4
Top=120
Left=260

[Wall15]
WallType=4
Top=120
Left=360

[Wall16]
WallType=4
Top=120
Left=380

[Wall17]
WallType=4
Top=120
Left=400

[Wall18]
WallType=4
Top=120
Left=420

[Wall19]
WallType=4
Top=120
Left=440

[Wall20]
WallType=4
Top=120
Left=460

[Wall21]
WallType=2
Top=120
Left=520

[Wall22]
WallType=2
Top=120
Left=560

[Wall23]
WallType=2
Top=120
Left=600

[Wall24]
WallType=3
Top=200
Left=80

[Wall25]
WallType=3
Top=200
Left=120

[Wall26]
WallType=5
Top=200
Left=160

[Wall27]
WallType=3
Top=200
Left=200

[Wall28]
WallType=3
Top=200
Left=240

[Wall29]
WallType=3
Top=200
Left=360

[Wall30]
WallType=3
Top=200
Left=400

[Wall31]
WallType=5
Top=200
Left=440

[Wall32]
WallType=3
Top=200
Left=480

[Wall33]
WallType=3
Top=200
Left=520

[Wall34]
WallType=1
Top=280
Left=40

[Wall35]
WallType=1
Top=280
Left=80

[Wall36]
WallType=4
Top=280
Left=160

[Wall37]
WallType=4
Top=280
Left=180

[Wall38]
WallType=4
Top=280
Left=200

[Wall39]
WallType=4
Top=280
Left=220

[Wall40]
WallType=6
Top=280
Left=280

[Wall41]
WallType=6
Top=280
Left=320

[Wall42]
WallType=4
Top=280
Left=400

[Wall43]
WallType=4
Top=280
Left=420

[Wall44]
WallType=4
Top=280
Left=440

[Wall45]
WallType=4
Top=280
Left=460

[Wall46]
WallType=1
Top=280
Left=520

[Wall47]
WallType=1
Top=280
Left=560

[Wall48]
WallType=4
Top=340
Left=160

[Wall49]
WallType=4
Top=340
Left=180

[Wall50]
WallType=4
Top=340
Left=480

[Wall51]
WallType=4
Top=340
Left=500

[Wall52]
WallType=4
Top=360
Left=200

[Wall53]
WallType=4
Top=360
Left=220

[Wall54]
WallType=4
Top=360
Left=240

[Wall55]
WallType=4
Top=360
Left=260

[Wall56]
WallType=4
Top=360
Left=360

[Wall57]
WallType=4
Top=360
Left=380

[Wall58]
WallType=4
Top=360
Left=400

[Wall59]
WallType=4
Top=360
Left=420

[Wall60]
WallType=4
Top=380
Left=240

[Wall61]
WallType=4
Top=380
Left=260

[Wall62]
WallType=4
Top=380
Left=280

[Wall63]
WallType=4
Top=380
Left=300

[Wall64]
WallType=4
Top=380
Left=320

[Wall65]
WallType=4
Top=380
Left=340

[Wall66]
WallType=4
Top=380
Left=360

[Wall67]
WallType=4
Top=380
Left=380

[Wall68]
WallType=1
Top=400
Left=240

[Wall69]
WallType=4
Top=400
Left=280

[Wall70]
WallType=4
Top=400
Left=300

[Wall71]
WallType=4
Top=400
Left=320

[Wall72]
WallType=4
Top=400
Left=340

[Wall73]
WallType=1
Top=400
Left=360

[Wall74]
WallType=1
Top=440
Left=240

[Wall75]
WallType=1
Top=440
Left=360
