; Made by tools/make_levels.py from tools/level_maps/level21.map: change the map, not this file.
[LevelInfo]
Name=Citadel
Difficulty=Very Hard
SmallTanks=3
LargeTanks=6
BautaTanks=4
FastTanks=6
SmartTanks=3

[Wall0]
WallType=4
Top=60
Left=40

[Wall1]
WallType=4
Top=60
Left=60

[Wall2]
WallType=4
Top=60
Left=80

[Wall3]
WallType=4
Top=60
Left=100

[Wall4]
WallType=4
Top=60
Left=120

[Wall5]
WallType=4
Top=60
Left=140

[Wall6]
WallType=4
Top=60
Left=280

[Wall7]
WallType=4
Top=60
Left=300

[Wall8]
WallType=4
Top=60
Left=440

[Wall9]
WallType=4
Top=60
Left=460

[Wall10]
WallType=4
Top=60
Left=480

[Wall11]
WallType=4
Top=60
Left=500

[Wall12]
WallType=4
Top=60
Left=520

[Wall13]
WallType=4
Top=60
Left=540

[Wall14]
WallType=4
Top=80
Left=40

[Wall15]
WallType=4
Top=80
Left=140

[Wall16]
WallType=1
Top=80
Left=200

[Wall17]
WallType=1
Top=80
Left=360

[Wall18]
WallType=4
Top=80
Left=440

[Wall19]
WallType=4
Top=80
Left=540

[Wall20]
WallType=4
Top=100
Left=40

[Wall21]
WallType=4
Top=100
Left=140

[Wall22]
WallType=4
Top=100
Left=440

[Wall23]
WallType=4
Top=100
Left=540

[Wall24]
WallType=4
Top=120
Left=40

[Wall25]
WallType=4
Top=120
Left=60

[Wall26]
WallType=4
Top=120
Left=120

[Wall27]
WallType=4
Top=120
Left=140

[Wall28]
WallType=4
Top=120
Left=440

[Wall29]
WallType=4
Top=120
Left=460

[Wall30]
WallType=4
Top=120
Left=520

[Wall31]
WallType=4
Top=120
Left=540

[Wall32]
WallType=1
Top=160
Left=0

[Wall33]
WallType=1
Top=160
Left=40

[Wall34]
WallType=1
Top=160
Left=120

[Wall35]
WallType=1
Top=160
Left=160

[Wall36]
WallType=3
Top=160
Left=240

[Wall37]
WallType=5
Top=160
Left=280

[Wall38]
WallType=5
Top=160
Left=320

[Wall39]
WallType=3
Top=160
Left=360

[Wall40]
WallType=1
Top=160
Left=440

[Wall41]
WallType=1
Top=160
Left=480

[Wall42]
WallType=1
Top=160
Left=560

[Wall43]
WallType=1
Top=160
Left=600

[Wall44]
WallType=2
Top=200
Left=120

[Wall45]
WallType=2
Top=200
Left=160

[Wall46]
WallType=3
Top=200
Left=240

[Wall47]
WallType=5
Top=200
Left=280

[Wall48]
WallType=5
Top=200
Left=320

[Wall49]
WallType=3
Top=200
Left=360

[Wall50]
WallType=2
Top=200
Left=440

[Wall51]
WallType=2
Top=200
Left=480

[Wall52]
WallType=1
Top=240
Left=0

[Wall53]
WallType=1
Top=240
Left=40

[Wall54]
WallType=1
Top=240
Left=120

[Wall55]
WallType=1
Top=240
Left=160

[Wall56]
WallType=3
Top=240
Left=240

[Wall57]
WallType=5
Top=240
Left=280

[Wall58]
WallType=5
Top=240
Left=320

[Wall59]
WallType=3
Top=240
Left=360

[Wall60]
WallType=1
Top=240
Left=440

[Wall61]
WallType=1
Top=240
Left=480

[Wall62]
WallType=1
Top=240
Left=560

[Wall63]
WallType=1
Top=240
Left=600

[Wall64]
WallType=4
Top=300
Left=80

[Wall65]
WallType=4
Top=300
Left=100

[Wall66]
WallType=4
Top=300
Left=120

[Wall67]
WallType=4
Top=300
Left=140

[Wall68]
WallType=4
Top=300
Left=480

[Wall69]
WallType=4
Top=300
Left=500

[Wall70]
WallType=4
Top=300
Left=520

[Wall71]
WallType=4
Top=300
Left=540

[Wall72]
WallType=6
Top=320
Left=200

[Wall73]
WallType=6
Top=320
Left=240

[Wall74]
WallType=6
Top=320
Left=360

[Wall75]
WallType=6
Top=320
Left=400

[Wall76]
WallType=4
Top=380
Left=240

[Wall77]
WallType=4
Top=380
Left=260

[Wall78]
WallType=4
Top=380
Left=280

[Wall79]
WallType=4
Top=380
Left=300

[Wall80]
WallType=4
Top=380
Left=320

[Wall81]
WallType=4
Top=380
Left=340

[Wall82]
WallType=4
Top=380
Left=360

[Wall83]
WallType=4
Top=380
Left=380

[Wall84]
WallType=1
Top=400
Left=240

[Wall85]
WallType=4
Top=400
Left=280

[Wall86]
WallType=4
Top=400
Left=300

[Wall87]
WallType=4
Top=400
Left=320

[Wall88]
WallType=4
Top=400
Left=340

[Wall89]
WallType=1
Top=400
Left=360

[Wall90]
WallType=1
Top=440
Left=240

[Wall91]
WallType=1
Top=440
Left=360
