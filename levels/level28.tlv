; Made by tools/make_levels.py from tools/level_maps/level28.map: change the map, not this file.
[LevelInfo]
Name=Flood
Difficulty=Insane
SmallTanks=2
LargeTanks=7
BautaTanks=7
FastTanks=8
SmartTanks=5

[Wall0]
WallType=3
Top=80
Left=0

[Wall1]
WallType=3
Top=80
Left=40

[Wall2]
WallType=5
Top=80
Left=80

[Wall3]
WallType=5
Top=80
Left=120

[Wall4]
WallType=3
Top=80
Left=160

[Wall5]
WallType=3
Top=80
Left=200

[Wall6]
WallType=3
Top=80
Left=240

[Wall7]
WallType=3
Top=80
Left=280

[Wall8]
WallType=3
Top=80
Left=320

[Wall9]
WallType=3
Top=80
Left=360

[Wall10]
WallType=3
Top=80
Left=400

[Wall11]
WallType=3
Top=80
Left=440

[Wall12]
WallType=5
Top=80
Left=480

[Wall13]
WallType=5
Top=80
Left=520

[Wall14]
WallType=3
Top=80
Left=560

[Wall15]
WallType=3
Top=80
Left=600

[Wall16]
WallType=3
Top=120
Left=0

[Wall17]
WallType=3
Top=120
Left=40

[Wall18]
WallType=3
Top=120
Left=160

[Wall19]
WallType=3
Top=120
Left=200

[Wall20]
WallType=2
Top=120
Left=240

[Wall21]
WallType=2
Top=120
Left=280

[Wall22]
WallType=2
Top=120
Left=320

[Wall23]
WallType=2
Top=120
Left=360

[Wall24]
WallType=3
Top=120
Left=400

[Wall25]
WallType=3
Top=120
Left=440

[Wall26]
WallType=3
Top=120
Left=560

[Wall27]
WallType=3
Top=120
Left=600

[Wall28]
WallType=3
Top=160
Left=0

[Wall29]
WallType=3
Top=160
Left=40

[Wall30]
WallType=5
Top=160
Left=160

[Wall31]
WallType=5
Top=160
Left=200

[Wall32]
WallType=5
Top=160
Left=400

[Wall33]
WallType=5
Top=160
Left=440

[Wall34]
WallType=3
Top=160
Left=560

[Wall35]
WallType=3
Top=160
Left=600

[Wall36]
WallType=3
Top=200
Left=0

[Wall37]
WallType=3
Top=200
Left=40

[Wall38]
WallType=3
Top=200
Left=80

[Wall39]
WallType=3
Top=200
Left=120

[Wall40]
WallType=3
Top=200
Left=160

[Wall41]
WallType=3
Top=200
Left=200

[Wall42]
WallType=5
Top=200
Left=240

[Wall43]
WallType=5
Top=200
Left=280

[Wall44]
WallType=3
Top=200
Left=320

[Wall45]
WallType=3
Top=200
Left=360

[Wall46]
WallType=3
Top=200
Left=400

[Wall47]
WallType=3
Top=200
Left=440

[Wall48]
WallType=3
Top=200
Left=480

[Wall49]
WallType=3
Top=200
Left=520

[Wall50]
WallType=3
Top=200
Left=560

[Wall51]
WallType=3
Top=200
Left=600

[Wall52]
WallType=1
Top=240
Left=40

[Wall53]
WallType=6
Top=240
Left=80

[Wall54]
WallType=6
Top=240
Left=120

[Wall55]
WallType=6
Top=240
Left=480

[Wall56]
WallType=6
Top=240
Left=520

[Wall57]
WallType=1
Top=240
Left=560

[Wall58]
WallType=3
Top=280
Left=0

[Wall59]
WallType=3
Top=280
Left=40

[Wall60]
WallType=3
Top=280
Left=80

[Wall61]
WallType=3
Top=280
Left=120

[Wall62]
WallType=5
Top=280
Left=160

[Wall63]
WallType=3
Top=280
Left=200

[Wall64]
WallType=3
Top=280
Left=240

[Wall65]
WallType=3
Top=280
Left=280

[Wall66]
WallType=3
Top=280
Left=320

[Wall67]
WallType=3
Top=280
Left=360

[Wall68]
WallType=3
Top=280
Left=400

[Wall69]
WallType=5
Top=280
Left=440

[Wall70]
WallType=3
Top=280
Left=480

[Wall71]
WallType=3
Top=280
Left=520

[Wall72]
WallType=3
Top=280
Left=560

[Wall73]
WallType=3
Top=280
Left=600

[Wall74]
WallType=4
Top=320
Left=40

[Wall75]
WallType=4
Top=320
Left=60

[Wall76]
WallType=4
Top=320
Left=280

[Wall77]
WallType=4
Top=320
Left=300

[Wall78]
WallType=4
Top=320
Left=520

[Wall79]
WallType=4
Top=320
Left=540

[Wall80]
WallType=4
Top=380
Left=240

[Wall81]
WallType=4
Top=380
Left=260

[Wall82]
WallType=4
Top=380
Left=280

[Wall83]
WallType=4
Top=380
Left=300

[Wall84]
WallType=4
Top=380
Left=320

[Wall85]
WallType=4
Top=380
Left=340

[Wall86]
WallType=4
Top=380
Left=360

[Wall87]
WallType=4
Top=380
Left=380

[Wall88]
WallType=1
Top=400
Left=240

[Wall89]
WallType=4
Top=400
Left=280

[Wall90]
WallType=4
Top=400
Left=300

[Wall91]
WallType=4
Top=400
Left=320

[Wall92]
WallType=4
Top=400
Left=340

[Wall93]
WallType=1
Top=400
Left=360

[Wall94]
WallType=1
Top=440
Left=240

[Wall95]
WallType=1
Top=440
Left=360
